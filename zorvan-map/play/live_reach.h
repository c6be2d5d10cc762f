#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "zorvan-map/map/map.h"
#include "zorvan-map/play/location.h"

class TZRWall;

namespace play {

// What a start location reaches, as Reach has it with the doors as saved,
// kept up to date while the map changes, as an editor shows it. An update
// finds the locations whose walls' sides changed and mends the reach one side
// at a time: a side opened next to a reached location adds what lies behind
// it; a side closed between two reached ones sets off a search from both of
// its locations at once, which stops as soon as they meet again or one of
// them has walked all it still reaches, so the cost follows what the change
// opens or cuts off rather than the reach. Only a change of the limits makes
// it anew.
//
// Up to 2^24 locations within the limits are kept in one array, a byte each;
// larger limits in tiles of the locations touched.
class LiveReach {
 public:
  LiveReach(const TZRMap& map, Location start);
  ~LiveReach();

  // The map may have changed anywhere since: the walls are compared with
  // those the reach last saw, all of them.
  void Update(const TZRMap& map);
  // Only the objects on the `changed` locations, or the limits, changed
  // since: the walls on those alone are asked, so the cost follows them
  // (or the map's objects, when they are fewer).
  void Update(const TZRMap& map, std::vector<Location> changed);

  Location Start() const { return start_; }
  std::size_t Count() const { return count_; }
  bool Contains(Location at) const;
  // A shortest path from the start to the target, both included; nothing when
  // the target is not reachable. Its length is Reach's, its steps may differ.
  std::optional<std::vector<Location>> PathTo(Location target) const;

 private:
  // A byte for each location within the limits.
  class Grid;

  void Build(const TZRMap& map);
  static std::uint8_t SidesClosedAt(const TZRMap& map, Location at);
  // Adds the sides the walls on each location close to its byte, and each
  // location that gets its first to `walled`.
  static void MarkWalls(const TZRMap& map, Grid& grid, std::vector<Location>& walled);
  bool Inside(Location at) const;
  // Whether the side between the location and its neighbour stops a unit,
  // the border of the limits aside.
  bool Closed(Location at, TZRSide side) const;
  // The walls on the location close these sides now: the reach is mended
  // side by side.
  void SetSides(Location at, std::uint8_t sides);
  // Marks what the location reaches, itself included, as reached.
  void Flood(Location from);
  // The side between the two reached locations closed.
  void Cut(Location a, Location b);

  std::int32_t max_x_ = 0;
  std::int32_t max_y_ = 0;
  Location start_;
  std::size_t count_ = 0;
  // The locations whose walls close a side, as Update compares them; after
  // an update from given locations, also some that closed one before.
  std::vector<Location> walled_;
  // Per location: the closed sides of its walls in the low four bits, then
  // whether it is reached, marks a search leaves only while it runs, and
  // whether the location is in walled_.
  std::unique_ptr<Grid> grid_;
};

}  // namespace play
