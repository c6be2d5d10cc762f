/*
 * Answers whether a grid line between two locations is closed, by turning it into a side of one
 * location and checking that side from both. Wall sides are gathered per location on first use and
 * kept in sides_, so later changes to the map's walls go unnoticed.
 */
#include "zorvan-map/play/closed_sides.h"

#include "zorvan-map/walls/wall.h"

namespace play {

bool ClosedSides::Vertical(std::int32_t column, std::int32_t row) {
  return Closed({column, row}, sideLeft);
}

bool ClosedSides::Horizontal(std::int32_t column, std::int32_t row) {
  return Closed({column, row}, sideBottom);
}

bool ClosedSides::Closed(Location at, TZRSide side) {
  const Location across = Neighbour(at, side);
  // Settles sides on the border of the limits before any walls are asked.
  if (WithinLimits(map_, at) != WithinLimits(map_, across)) return true;
  return (WallSides(at) & SideBit(side)) != 0 ||
         (WallSides(across) & SideBit(FacingSide(side))) != 0;
}

std::uint8_t ClosedSides::WallSides(Location at) {
  std::uint8_t& sides = sides_.At(at);
  if ((sides & kKnown) != 0) return sides;
  // Set even when no wall follows, so an empty location is not asked again.
  sides = kKnown;
  const auto objects = map_.GetObjectsAt(at.x, at.y);
  for (std::int32_t i = 0; i < objects->Count(); ++i) {
    const auto& found = static_cast<const TZRLocationObject&>(*objects->GetItem(i));
    if (!found.ClassType().InheritsFrom(TZRWall::Class())) continue;
    const TZRLocationObject& object = stand_in_ != nullptr ? (*stand_in_)(found) : found;
    sides |= SidesClosedBy(static_cast<const TZRWall&>(object), policy_);
  }
  return sides;
}

}  // namespace play
