#pragma once

#include <optional>

#include "editor/tools/rectangle_drag.h"
#include "editor/tools/tool.h"

namespace editor {

// A tool that works on a rectangle of locations dragged with the primary
// button: a press starts the drag, Escape or leaving the tool drops it, and
// the release hands the rectangle to Dragged. The click that comes with a
// drag its release served does nothing; any other goes to ClickedAlone.
class DragTool : public Tool {
  Q_OBJECT

 public:
  using Tool::Tool;

  void Deactivate() override;
  void Pressed(std::optional<Location> at, Qt::KeyboardModifiers modifiers) override;
  void Moved(std::optional<Location> at) final;
  void Released(std::optional<Location> at) final;
  void Clicked(Location at, Qt::KeyboardModifiers modifiers) final;
  bool Cancel() final;

 protected:
  RectangleDrag& Drag() { return drag_; }
  const RectangleDrag& Drag() const { return drag_; }

  // The rectangle a drag ended with; the view has been told. A tool that
  // acts on it marks the drag served.
  virtual void Dragged(const LocationRect& rect) = 0;
  // A click without a served drag; nothing by default.
  virtual void ClickedAlone(Location at, Qt::KeyboardModifiers modifiers);

 private:
  RectangleDrag drag_;
};

}  // namespace editor
