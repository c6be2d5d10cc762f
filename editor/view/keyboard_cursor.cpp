/*
 * Steps the keyboard's location within the range the view shows; without such a range nothing
 * changes, not even whether the cursor counts as used.
 */
#include "editor/view/keyboard_cursor.h"

#include <optional>

#include "editor/view/shown_locations.h"
#include "zorvan-map/platform/numbers.h"

namespace editor {

void KeyboardCursor::Move(int dx, int dy, const TZRAxesSystem& axes, std::int32_t location_size,
                          int width, int height, Location middle) {
  const std::optional<LocationRect> shown = ShownLocations(axes, location_size, width, height);
  if (!shown) return;
  // A cursor outside the range spends this key press on the jump to the middle; the step itself is
  // not taken.
  if (NearestIn(*shown, at_) != at_) {
    at_ = NearestIn(*shown, middle);
  } else {
    // A negative scale mirrors that axis, so the step's sign flips with it.
    const int column_step = axes.ScaleX() < 0 ? -dx : dx;
    const int row_step = axes.ScaleY() < 0 ? -dy : dy;
    at_ = NearestIn(*shown,
                    {platform::WrapAdd(at_.x, column_step), platform::WrapAdd(at_.y, row_step)});
  }
  used_ = true;
}

}  // namespace editor
