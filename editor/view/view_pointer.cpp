#include "editor/view/view_pointer.h"

#include "editor/document/map_document.h"
#include "editor/view/image_control.h"
#include "zorvan-map/platform/error.h"

namespace editor {

std::optional<Location> ViewPointer::LocationAt(int x, int y) const {
  try {
    return ScreenToLocation(axes_, document_.Map().LocationSize(), x, y);
  } catch (const platform::Error&) {
    return std::nullopt;
  }
}

std::optional<LocationPoint> ViewPointer::PointAt(int x, int y) const {
  try {
    return ScreenToLocationPoint(axes_, document_.Map().LocationSize(), x, y);
  } catch (const platform::Error&) {
    return std::nullopt;
  }
}

bool ViewPointer::MovedTo(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
  const std::optional<Location> hover = LocationAt(x, y);
  if (hover == hover_) return false;
  hover_ = hover;
  return true;
}

// A pointer that left the picture stays away; one inside it is over the
// location the map now puts under it.
bool ViewPointer::Follow() {
  const bool inside =
      mouse_x_ >= 0 && mouse_y_ >= 0 && mouse_x_ < image_.Width() && mouse_y_ < image_.Height();
  const std::optional<Location> hover =
      hover_ && inside ? LocationAt(mouse_x_, mouse_y_) : std::nullopt;
  const bool moved = hover != hover_;
  hover_ = hover;
  return moved;
}

void ViewPointer::MoveKeyboardCursor(int dx, int dy) {
  const Location middle =
      LocationAt(image_.Width() / 2, image_.Height() / 2).value_or(keyboard_cursor_.At());
  keyboard_cursor_.Move(dx, dy, axes_, document_.Map().LocationSize(), image_.Width(),
                        image_.Height(), middle);
}

}  // namespace editor
