#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "zorvan-map/map/map.h"
#include "zorvan-map/play/door_toggle.h"
#include "zorvan-map/play/location.h"
#include "zorvan-map/walls/wall.h"

namespace play {

// The doors of a map as a play session has them. Opening or closing doors in
// play changes copies of their walls kept here, each made through its wall's
// record when a door of the wall first changes; the map stays as it is.
// Wherever play asks about a wall or draws it, its copy stands in for it.
// The copies know their walls by address, so the map must not change while
// they live.
class PlayDoors {
 public:
  // The object as play has it: the copy of a wall whose doors changed, else
  // the object itself.
  const TZRLocationObject& Seen(const TZRLocationObject& object) const;
  // Seen, as the map's queries and paints take it.
  TZRStandIn StandIn() const;
  // ToggleDoorsAround on the map as play has it.
  std::vector<ToggledDoor> ToggleAround(const TZRMap& map, Location at);

 private:
  TZRWall& CopyOf(const TZRWall& wall);

  std::unordered_map<const TZRLocationObject*, std::unique_ptr<TZRWall>> copies_;
};

}  // namespace play
