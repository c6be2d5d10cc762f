#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zorvan-map/map/map.h"

// A three-way merge of maps by location. A location whose objects, or a map
// field whose value, only one side changed takes that side's change; one both
// sides changed alike takes it once; one they changed differently is a
// conflict and takes ours, or theirs when `theirs_on_conflict`. The objects
// of the merged map keep BASE's order, followed by those added in OURS, then
// in THEIRS.
struct MapMerge {
  std::unique_ptr<TZRMap> map;
  // One line for each difference between ours and theirs where they
  // conflict, map fields first, then by location:
  // "conflict in maxX: 50 (ours) vs 60 (theirs)",
  // "conflict at 3,4: TZRWall sides L,T (ours) vs L,B (theirs)".
  std::vector<std::string> conflicts;
};

// The objects the merged map keeps are taken out of `ours` and `theirs`.
MapMerge MergeMaps(const TZRMap& base, TZRMap& ours, TZRMap& theirs, bool theirs_on_conflict);
