/*
 * Turns frame times and held directions into steps of the test unit. Advance sets a velocity per
 * step and ticks the clock, which ticks the unit; the unit asks the map and the session's doors
 * what stops it. Toggled doors therefore count from the next step and show in the next drawing.
 */
#include "zorvan-map/play/play_session.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "zorvan-map/map/draw_map_object.h"
#include "zorvan-map/play/door_toggle.h"

namespace play {

namespace {

// As the map refuses to place one of its objects there.
void CheckStart(const TZRMap& map, Location start) {
  CheckColumnOnMap(map, start.x);
  CheckRowOnMap(map, start.y);
}

std::unique_ptr<TZRPlayUnit> UnitOfSize(const TZRMap& map, Location start, double size) {
  // Written as a negated range, the test refuses NaN too.
  if (!(size >= PlaySession::kSmallestUnit && size <= PlaySession::kLargestUnit)) {
    throw std::out_of_range("the test unit's size must be from 0.1 to 1 location");
  }
  CheckStart(map, start);
  auto unit = std::make_unique<TZRPlayUnit>();
  unit->SetWidth(size);
  unit->SetHeight(size);
  return unit;
}

}  // namespace

PlaySession::PlaySession(const TZRMap& map, Location start, double unit_size)
    : map_(map), unit_(UnitOfSize(map, start, unit_size)), start_(start) {
  // The unit keeps the addresses of the map and doors_; doors_ is declared before unit_, so it is
  // destroyed after it.
  unit_->WalkOn(map_, doors_);
  ReturnToStart();
}

void PlaySession::ReturnToStart() {
  unit_->SetX(start_.x);
  unit_->SetY(start_.y);
  // A unit of size 0.5 gets a margin of 0.25 on each side.
  const double margin = (1.0 - unit_->Width()) / 2;
  unit_->SetPositionX(start_.x + margin);
  unit_->SetPositionY(start_.y + margin);
  waiting_seconds_ = 0.0;
}

void PlaySession::SetSpeed(double locations_per_second) {
  if (!(locations_per_second >= kSlowest && locations_per_second <= kFastest)) {
    throw std::out_of_range("play speed must be from 0.1 to 100 locations per second");
  }
  speed_ = locations_per_second;
}

void PlaySession::SetDirection(int dx, int dy) {
  const double x = (dx > 0) - (dx < 0);
  const double y = (dy > 0) - (dy < 0);
  const double scale = x != 0.0 && y != 0.0 ? std::sqrt(0.5) : 1.0;
  direction_x_ = x * scale;
  direction_y_ = y * scale;
}

void PlaySession::Advance(double seconds) {
  if (!(seconds > 0.0)) return;
  const bool moving = direction_x_ != 0.0 || direction_y_ != 0.0;
  // Standing still drops the time saved up, so a new direction starts without a jump. At speed 4,
  // a stall of 5 seconds moves the unit 4 locations, not 20.
  waiting_seconds_ = moving ? std::min(waiting_seconds_ + seconds, kLongestFrame) : 0.0;
  const double distance = speed_ * waiting_seconds_;
  // At speed 4, frames of 0.0001 seconds wait until the third, when 0.0012 locations are due.
  if (moving && distance < kShortestStep) return;
  waiting_seconds_ = 0.0;
  // A distance of 0.6 takes ceil(2.4) = 3 steps of 0.2; without movement one step of zero velocity
  // still runs.
  const double steps = std::max(1.0, std::ceil(distance / kLongestStep));
  unit_->SetVelocityX(direction_x_ * distance / steps);
  unit_->SetVelocityY(direction_y_ * distance / steps);
  clock_.SetStepsPerTick(static_cast<std::int32_t>(steps));
  clock_.Tick();
}

void PlaySession::SetRules(MovementRules rules) {
  unit_->SetRules(rules);
}

int PlaySession::ToggleDoors() {
  return static_cast<int>(ToggleDoorsListed().size());
}

std::vector<ToggledDoor> PlaySession::ToggleDoorsListed() {
  return doors_.ToggleAround(map_, UnitLocation());
}

void PlaySession::Draw(platform::Image& image, const TZRAxesSystem& axes) const {
  map_.PaintOn(image, axes, doors_.StandIn());
  unit_->Draw(image, map_.LocationSize(), axes);
}

}  // namespace play
