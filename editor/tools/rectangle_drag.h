#pragma once

#include <QtCore/qnamespace.h>
#include <optional>

#include "editor/view/view_layers.h"

namespace editor {

// A rectangle of locations dragged with the primary button, as the drag
// tools (room, corridor, sides, delete) draw one. A drag that did its work
// on the release serves the click that comes with it, which then does
// nothing; so does one that Escape cancelled.
class RectangleDrag {
 public:
  const std::optional<LocationRect>& Rect() const { return rect_; }
  // Shift was held when the drag began: the tool keeps its mode afterwards.
  bool KeepsMode() const { return keep_mode_; }

  // Starts on the location; none there starts nothing.
  void Press(std::optional<Location> at, Qt::KeyboardModifiers modifiers);
  // Answers whether the drag's rectangle changed.
  bool Move(std::optional<Location> at);
  // The rectangle the drag ended with; nothing when no drag was going on.
  std::optional<LocationRect> Release(std::optional<Location> at);
  // The drag's release did the work: the click that follows does nothing.
  void Served() { served_ = true; }
  // Whether the click belongs to a drag that was served (and forgets it).
  bool TakeClick();
  // Escape: answers whether a drag was going on.
  bool Cancel();

 private:
  std::optional<LocationRect> rect_;
  bool served_ = false;
  bool keep_mode_ = false;
};

}  // namespace editor
