#include "zorvan-map/play/door_toggle.h"

#include <vector>

#include "zorvan-map/walls/wall_parts.h"

namespace play {

namespace {

struct FoundDoor {
  TZRWall* wall;
  std::int32_t part;
  bool closed;
  Location at;
  TZRSides sides;
};

// The doors of the walls on the location that lie in one of the sides, each
// once however many of those sides it lies in, with the sides of its wall it
// lies in; each wall as what stands in for it says.
void CollectDoors(const TZRMap& map, Location at, TZRSides sides, const TZRStandIn& stand_in,
                  std::vector<FoundDoor>& doors) {
  const auto objects = map.GetObjectsAt(at.x, at.y);
  for (std::int32_t i = 0; i < objects->Count(); ++i) {
    auto& object = static_cast<TZRLocationObject&>(*objects->GetItem(i));
    if (!object.ClassType().InheritsFrom(TZRWall::Class())) continue;
    const auto& wall = static_cast<const TZRWall&>(stand_in(object));
    for (std::int32_t k = 0; k < wall.Parts().Count(); ++k) {
      const TZRPartOfWall& part = *wall.Parts().GetItem(k);
      if (!part.ClassType().InheritsFrom(TZRAbstractDoor::Class())) continue;
      const TZRSides counted = TZRSides::FromByte(
          static_cast<std::uint8_t>(wall.Sides().Byte() & part.Sides().Byte() & 0xF));
      if ((counted.Byte() & sides.Byte()) != 0) {
        doors.push_back({&static_cast<TZRWall&>(object), k,
                         static_cast<const TZRAbstractDoor&>(part).Closed(), at, counted});
      }
    }
  }
}

}  // namespace

std::vector<DoorChange> DoorChangesAround(const TZRMap& map, Location at,
                                          const TZRStandIn& stand_in) {
  std::vector<FoundDoor> doors;
  CollectDoors(map, at, {sideLeft, sideRight, sideTop, sideBottom}, stand_in, doors);
  for (TZRSide side : kAllSides) {
    CollectDoors(map, Neighbour(at, side), {FacingSide(side)}, stand_in, doors);
  }
  bool any_closed = false;
  for (const FoundDoor& found : doors) any_closed = any_closed || found.closed;
  std::vector<DoorChange> changes;
  for (const FoundDoor& found : doors) {
    if (found.closed == any_closed) {
      changes.push_back({found.wall, found.part, {found.at, found.sides, !any_closed}});
    }
  }
  return changes;
}

std::vector<ToggledDoor> ToggleDoorsAround(TZRMap& map, Location at) {
  std::vector<ToggledDoor> toggled;
  for (const DoorChange& change : DoorChangesAround(map, at, ObjectItself)) {
    static_cast<TZRAbstractDoor&>(*change.wall->Parts().GetItem(change.part))
        .SetClosed(change.toggled.closed);
    toggled.push_back(change.toggled);
  }
  return toggled;
}

}  // namespace play
