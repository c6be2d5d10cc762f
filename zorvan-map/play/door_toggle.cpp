#include "zorvan-map/play/door_toggle.h"

#include <vector>

#include "zorvan-map/walls/wall.h"
#include "zorvan-map/walls/wall_parts.h"

namespace play {

namespace {

struct FoundDoor {
  TZRAbstractDoor* door;
  Location wall;
  TZRSides sides;
};

// The doors of the walls on the location that lie in one of the sides, each
// once however many of those sides it lies in, with the sides of its wall it
// lies in.
void CollectDoors(const TZRMap& map, Location at, TZRSides sides, std::vector<FoundDoor>& doors) {
  const auto objects = map.GetObjectsAt(at.x, at.y);
  for (std::int32_t i = 0; i < objects->Count(); ++i) {
    auto& object = static_cast<TZRLocationObject&>(*objects->GetItem(i));
    if (!object.ClassType().InheritsFrom(TZRWall::Class())) continue;
    const auto& wall = static_cast<const TZRWall&>(object);
    for (std::int32_t k = 0; k < wall.Parts().Count(); ++k) {
      TZRPartOfWall& part = *wall.Parts().GetItem(k);
      if (!part.ClassType().InheritsFrom(TZRAbstractDoor::Class())) continue;
      const TZRSides counted = TZRSides::FromByte(
          static_cast<std::uint8_t>(wall.Sides().Byte() & part.Sides().Byte() & 0xF));
      if ((counted.Byte() & sides.Byte()) != 0) {
        doors.push_back({static_cast<TZRAbstractDoor*>(&part), at, counted});
      }
    }
  }
}

}  // namespace

std::vector<ToggledDoor> ToggleDoorsAround(TZRMap& map, Location at) {
  std::vector<FoundDoor> doors;
  CollectDoors(map, at, {sideLeft, sideRight, sideTop, sideBottom}, doors);
  for (TZRSide side : kAllSides) {
    CollectDoors(map, Neighbour(at, side), {FacingSide(side)}, doors);
  }
  bool any_closed = false;
  for (const FoundDoor& found : doors) any_closed = any_closed || found.door->Closed();
  std::vector<ToggledDoor> changed;
  for (const FoundDoor& found : doors) {
    if (found.door->Closed() == any_closed) {
      found.door->SetClosed(!any_closed);
      changed.push_back({found.wall, found.sides, !any_closed});
    }
  }
  return changed;
}

}  // namespace play
