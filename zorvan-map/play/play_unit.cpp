/*
 * Moves the test unit one step per tick, by the library's wall rules or by the sound movement.
 * Either way the velocity is replaced by what the walls allow, the base class ticks, and the
 * intended velocity is put back. After WalkOn the walls come from the walked map with play's
 * doors; otherwise the unit's own map counts.
 */
#include "zorvan-map/play/play_unit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/play/movement.h"

ZR_DEFINE_CLASS(TZRPlayUnit, &TZRUnit::Class(), platform::MakeInstance<TZRPlayUnit>,
                "Тестовый юнит")

namespace {

// Flooring comes first so that -0.25 lies in location -1, where rounding alone would give 0.
std::int32_t Floor(double value) {
  return platform::RoundToInt32(std::floor(value));
}

}  // namespace

TZRPlayUnit::TZRPlayUnit() {
  SetWidth(kSize);
  SetHeight(kSize);
}

void TZRPlayUnit::WalkOn(const TZRMap& map, const play::PlayDoors& doors) {
  // Both pointers are set together, because doors_ is read whenever walked_ is not null.
  walked_ = &map;
  doors_ = &doors;
}

void TZRPlayUnit::Tick() {
  if (rules_ == play::MovementRules::Library) {
    TickByLibraryRules();
  } else {
    TickSoundly();
  }
  // The centre decides: a unit of size 0.6 at 2.8 has its centre at 3.1 and so stands in column 3.
  const play::Location under = CentreLocation();
  StoreX(under.x);
  StoreY(under.y);
}

void TZRPlayUnit::TickByLibraryRules() {
  const std::unique_ptr<TZRVector> intended = GetVelocity();
  // The walls reduce a copy, leaving the intended values to restore after the tick.
  TZRVector allowed(intended->Count());
  for (std::int32_t k = 0; k < intended->Count(); ++k) {
    allowed.SetValue(k, intended->GetValue(k));
  }
  if (walked_ != nullptr) {
    MultiplyByBlocking(*walked_, doors_->StandIn(), *intended, allowed);
  } else {
    MultiplyByBlocking(*intended, allowed);
  }
  SetVelocityX(allowed.GetValue(0));
  SetVelocityY(allowed.GetValue(1));
  TZRUnit::Tick();
  // The session sets the velocity once for several steps, so a component left at zero here would
  // stay stopped after the wall ends.
  SetVelocityX(intended->GetValue(0));
  SetVelocityY(intended->GetValue(1));
  KeepWithinLimits();
}

// The library's walls know nothing of the limits; the level ends there all
// the same, as it does for reach and the sound movement.
void TZRPlayUnit::KeepWithinLimits() {
  const TZRMap* map = walked_ != nullptr ? walked_ : OwnerMap();
  if (map == nullptr) return;
  // The last location reaches to MaxX + 1: with MaxX 9 and width 0.6 the corner may go to 9.4. The
  // floor of zero keeps clamp's bounds in order for a unit larger than the map.
  const double right = std::max(0.0, map->MaxX() + 1.0 - Width());
  const double top = std::max(0.0, map->MaxY() + 1.0 - Height());
  const double x = std::clamp(PositionX(), 0.0, right);
  const double y = std::clamp(PositionY(), 0.0, top);
  if (x != PositionX()) SetPositionX(x);
  if (y != PositionY()) SetPositionY(y);
}

// The unit's own tick moves it by what the walls leave of its velocity; the
// answer is then taken as it stands, since adding a difference to a position
// off the movement's grid could round.
void TZRPlayUnit::TickSoundly() {
  const double intended_x = VelocityX();
  const double intended_y = VelocityY();
  const play::Movement moved =
      walked_ != nullptr
          ? play::MoveUnit(*walked_, doors_->StandIn(),
                           {PositionX(), PositionY(), Width(), Height()}, intended_x, intended_y)
          : play::MoveUnit(*this, intended_x, intended_y);
  SetVelocityX(moved.x - PositionX());
  SetVelocityY(moved.y - PositionY());
  TZRUnit::Tick();
  SetPositionX(moved.x);
  SetPositionY(moved.y);
  SetVelocityX(intended_x);
  SetVelocityY(intended_y);
}

void TZRPlayUnit::Draw(platform::Image& image, std::int32_t location_size,
                       const TZRAxesSystem& axes) const {
  // Map y grows upward, so the unit's upper edge gives the ellipse's first y.
  image.GetCanvas().Ellipse(axes.MapToScreenX(PositionX() * location_size),
                            axes.MapToScreenY((PositionY() + Height()) * location_size),
                            axes.MapToScreenX((PositionX() + Width()) * location_size),
                            axes.MapToScreenY(PositionY() * location_size));
}

play::Location TZRPlayUnit::CentreLocation() const {
  return {Floor(PositionX() + Width() / 2), Floor(PositionY() + Height() / 2)};
}
