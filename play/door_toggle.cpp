/*
 * Gathers the doors that face one location, then moves them all to one common state. Collection
 * finishes before any door changes, because the new state depends on all of them together. The
 * list holds plain pointers to doors that stay with their walls.
 */
#include "play/door_toggle.h"

#include <vector>

#include "walls/wall.h"
#include "walls/wall_parts.h"

namespace play {

namespace {

// The doors of the walls on the location that lie in one of the sides, each
// once however many of those sides it lies in.
void CollectDoors(const TZRMap& map, Location at, TZRSides sides,
                  std::vector<TZRAbstractDoor*>& doors) {
  const auto objects = map.GetObjectsAt(at.x, at.y);
  for (std::int32_t i = 0; i < objects->Count(); ++i) {
    auto& object = static_cast<TZRLocationObject&>(*objects->GetItem(i));
    if (!object.ClassType().InheritsFrom(TZRWall::Class())) continue;
    const auto& wall = static_cast<const TZRWall&>(object);
    for (std::int32_t k = 0; k < wall.Parts().Count(); ++k) {
      TZRPartOfWall& part = *wall.Parts().GetItem(k);
      if (!part.ClassType().InheritsFrom(TZRAbstractDoor::Class())) continue;
      for (TZRSide side : kAllSides) {
        // The side must be asked for, present on the wall and covered by the door, all three at
        // once.
        if (sides.Contains(side) && wall.Sides().Contains(side) && part.Sides().Contains(side)) {
          doors.push_back(static_cast<TZRAbstractDoor*>(&part));
          break;
        }
      }
    }
  }
}

}  // namespace

int ToggleDoorsAround(TZRMap& map, Location at) {
  std::vector<TZRAbstractDoor*> doors;
  CollectDoors(map, at, {sideLeft, sideRight, sideTop, sideBottom}, doors);
  for (TZRSide side : kAllSides) {
    CollectDoors(map, Neighbour(at, side), {FacingSide(side)}, doors);
  }
  // With doors closed, open, closed this becomes true, so the two closed ones open and the answer
  // is 2. With all open, or no doors, it stays false.
  bool any_closed = false;
  for (const TZRAbstractDoor* door : doors) any_closed = any_closed || door->Closed();
  int changed = 0;
  for (TZRAbstractDoor* door : doors) {
    if (door->Closed() == any_closed) {
      door->SetClosed(!any_closed);
      ++changed;
    }
  }
  return changed;
}

}  // namespace play
