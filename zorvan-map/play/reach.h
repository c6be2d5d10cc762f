#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/play/location.h"
#include "zorvan-map/play/location_bytes.h"
#include "zorvan-map/play/side_passage.h"

namespace play {

// More locations are reachable than one walk takes on.
class ReachLimitError : public platform::Error {
 public:
  explicit ReachLimitError(std::size_t limit);
  std::size_t Limit() const { return limit_; }

 private:
  std::size_t limit_;
};

// The locations within a map's limits that a unit starting on one of them can
// reach, stepping from a location to a neighbour through the side between
// them. That side stops the unit when a wall on either location has it (as
// its own side or as the facing side of the neighbour's wall) and does not
// let a unit through under the door policy (SidePassable). A start beyond the
// limits reaches nothing.
//
// The map is read once, while the reach is made, in time and memory in
// proportion to its objects and the locations reached: about a byte for each
// location reached, and the walk's front.
class Reach {
 public:
  // A walk takes on this many locations unless told otherwise.
  static constexpr std::size_t kMostLocations = std::size_t{1} << 24;

  // ReachLimitError when more than `most` locations are reachable.
  Reach(const TZRMap& map, Location start, DoorPolicy policy, std::size_t most = kMostLocations);

  std::size_t Count() const { return count_; }
  bool Contains(Location at) const;
  // In the order the walk reached them: nearest first, the start before all.
  // Made anew from what the walk kept at each call.
  std::vector<Location> Locations() const;
  // A shortest path from the start to the target, both included, so its
  // length in steps is one less than its size; nothing when the target is
  // not reachable.
  std::optional<std::vector<Location>> PathTo(Location target) const;

 private:
  void MarkWalls(const TZRMap& map, DoorPolicy policy);
  void Walk(const TZRMap& map, std::size_t most);

  Location start_;
  // Per location: bit n when a wall there stops a unit at the side with
  // ordinal n; above them, how the walk came in (see reach.cpp).
  LocationBytes bytes_;
  std::size_t count_ = 0;
};

}  // namespace play
