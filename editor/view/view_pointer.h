#pragma once

#include <cstdint>
#include <optional>

#include "editor/view/keyboard_cursor.h"
#include "editor/view/location_point.h"
#include "editor/view/screen_to_location.h"

namespace editor {

class ImageControl;
class MapDocument;

// Where the user points: the last pointer position over the picture, the
// location under it, and the location the keyboard acts on.
class ViewPointer {
 public:
  ViewPointer(const MapDocument& document, const TZRAxesSystem& axes, const ImageControl& image)
      : document_(document), axes_(axes), image_(image) {}

  // The last pointer position over the picture, in picture pixels.
  std::int32_t MouseX() const { return mouse_x_; }
  std::int32_t MouseY() const { return mouse_y_; }
  std::optional<Location> Hover() const;
  // Where in the hovered location the pointer stands; nothing when it
  // hovers over none.
  std::optional<LocationPoint> Point() const { return point_; }
  // The location the keyboard acts on; it shows once the arrow keys are used.
  Location KeyboardCursor() const { return keyboard_cursor_.At(); }
  bool KeyboardUsed() const { return keyboard_cursor_.Used(); }
  // The location under picture pixel (x, y); nothing when the axes place none.
  std::optional<Location> LocationAt(int x, int y) const;
  // Where in its location picture pixel (x, y) lies; nothing as above.
  std::optional<LocationPoint> PointAt(int x, int y) const;

  // The pointer is at (x, y); true when that is over another location.
  bool MovedTo(int x, int y);
  // The pointer left the picture.
  void Left() { point_.reset(); }
  // The map moved under a pointer that stayed; true when the pointer is
  // now over another location.
  bool Follow();
  void MoveKeyboardCursor(int dx, int dy);

 private:
  const MapDocument& document_;
  const TZRAxesSystem& axes_;
  const ImageControl& image_;
  std::int32_t mouse_x_ = 0;
  std::int32_t mouse_y_ = 0;
  std::optional<LocationPoint> point_;
  editor::KeyboardCursor keyboard_cursor_;
};

}  // namespace editor
