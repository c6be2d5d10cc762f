/*
 * Tracks one drag from Press to Release or Cancel, with served_ outliving the rectangle to swallow
 * the click that follows.
 */
#include "editor/tools/rectangle_drag.h"

namespace editor {

void RectangleDrag::Press(std::optional<Location> at, Qt::KeyboardModifiers modifiers) {
  // A mark whose click never came must not swallow this press's click.
  served_ = false;
  keep_mode_ = modifiers.testFlag(Qt::ShiftModifier);
  if (at) rect_ = LocationRect{*at, *at};
}

bool RectangleDrag::Move(std::optional<Location> at) {
  if (!rect_ || !at || rect_->to == *at) return false;
  rect_->to = *at;
  return true;
}

std::optional<LocationRect> RectangleDrag::Release(std::optional<Location> at) {
  if (!rect_) return std::nullopt;
  // A release off the map keeps the last location reached.
  if (at) rect_->to = *at;
  const std::optional<LocationRect> area = rect_;
  rect_.reset();
  return area;
}

bool RectangleDrag::TakeClick() {
  const bool served = served_;
  served_ = false;
  return served;
}

bool RectangleDrag::Cancel() {
  if (!rect_) return false;
  rect_.reset();
  served_ = true;
  return true;
}

}  // namespace editor
