#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zorvan-map/map/map.h"

// What differs between two maps by what they mean: the map's fields, then
// the objects matched by location, class and order there (see
// MatchObjects), sorted by location.
struct MapDiff {
  // "maxX: 40 -> 50", "+ TZRWall 3,4 sides L,T", "- TZRWall 5,6 sides B",
  // "~ TZRWall 2,3 sides L -> L,T", "~ TZRWall 2,3 door L: closed -> open",
  // "~ TZRUnit 4,0 velocityX 0.1 -> 0.2".
  std::vector<std::string> lines;
  std::int64_t added = 0;
  std::int64_t removed = 0;
  std::int64_t changed = 0;
  std::int64_t fields_changed = 0;

  bool Same() const { return lines.empty(); }
};

MapDiff DiffMaps(const TZRMap& old_map, const TZRMap& new_map);
