#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zorvan-map/map/map.h"

// The axes system's values.
struct AxesFields {
  std::int32_t origin_x = 0;
  std::int32_t origin_y = 0;
  double scale_x = 0.0;
  double scale_y = 0.0;
};

// The map's own values as diffs and merges compare them, named as `dump`
// names them. Values are compared by their text, which keeps a double's bits:
// a NaN equals itself and 0.0 differs from -0.0.
struct MapFields {
  std::int32_t max_x = 0;
  std::int32_t max_y = 0;
  std::int32_t location_size = 0;
  // None for a map without an axes system, as a record of version 1 is
  // read (see ReadRecordedMap).
  std::optional<AxesFields> axes;
};

MapFields MapFieldsOf(const TZRMap& map);
// Gives an empty map the values: its limits can be set only while it holds
// no object beyond them. Without axes, the map is left without an axes
// system and is written as a record of version 1.
void ApplyMapFields(const MapFields& fields, TZRMap& map);

// "originX 0, originY 401, scaleX 1.0, scaleY -1.0", or "null" for none.
std::string AxesText(const std::optional<AxesFields>& axes);
// The lines of the text form: "maxX: 40", "maxY: 40", "locationSize: 30",
// "axes: " and AxesText.
std::vector<std::string> MapFieldLines(const MapFields& fields);

// A field that differs between two maps: the text before its values
// ("maxX: ", "axes: originX ", or "axes: " when either map has none) and
// both values as text.
struct FieldChange {
  std::string label;
  std::string a;
  std::string b;
};
std::vector<FieldChange> FieldChanges(const MapFields& a, const MapFields& b);

// The fields of a three-way merge: each field that one side changed takes
// that side's value, one both changed alike takes it once, and one they
// changed differently takes ours, or theirs when `theirs_on_conflict`. Axes
// are merged field by field while all three maps have them.
struct MergedFields {
  MapFields fields;
  // The fields both sides changed differently, with ours and theirs.
  std::vector<FieldChange> conflicts;
};
MergedFields MergeMapFields(const MapFields& base, const MapFields& ours, const MapFields& theirs,
                            bool theirs_on_conflict);
