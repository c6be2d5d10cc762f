/*
 * Keeps the last pointer pixel and the point the axes place under it, and tells callers when the
 * hovered location changes. MovedTo stores a new pixel, while Follow looks up the stored one again
 * after the map has moved. An empty point means that the pointer is away or that the axes place no
 * location there.
 */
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

std::optional<Location> ViewPointer::Hover() const {
  if (!point_) return std::nullopt;
  return point_->location;
}

bool ViewPointer::MovedTo(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
  const std::optional<Location> before = Hover();
  point_ = PointAt(x, y);
  // A move inside one location updates the point but returns false; going to or from no location
  // returns true.
  return Hover() != before;
}

// A pointer that left the picture stays away; one inside it is over the
// location the map now puts under it.
bool ViewPointer::Follow() {
  const bool inside =
      mouse_x_ >= 0 && mouse_y_ >= 0 && mouse_x_ < image_.Width() && mouse_y_ < image_.Height();
  const std::optional<Location> before = Hover();
  // Left keeps the pixel, so an empty point must stay empty here; only MovedTo fills it again.
  point_ = point_ && inside ? PointAt(mouse_x_, mouse_y_) : std::nullopt;
  return Hover() != before;
}

void ViewPointer::MoveKeyboardCursor(int dx, int dy) {
  // Where the axes place nothing at the picture's middle, the cursor's own location stands in.
  const Location middle =
      LocationAt(image_.Width() / 2, image_.Height() / 2).value_or(keyboard_cursor_.At());
  keyboard_cursor_.Move(dx, dy, axes_, document_.Map().LocationSize(), image_.Width(),
                        image_.Height(), middle);
}

}  // namespace editor
