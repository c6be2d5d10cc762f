/*
 * Copies a map's limits, location size and axes into plain structs, writes such a struct into
 * another map, and compares or merges the structs. Differences and merges never touch a map: they
 * work on the copied values alone. Equality is decided by the values' text throughout, so the
 * diff, the merge and the printed lines agree on what counts as a change. The labels end with
 * their separator, so that a value can be appended directly.
 */
#include "tools/map_fields.h"

#include <memory>

#include "zorvan-map/json/json_text.h"

namespace {

constexpr char kMaxX[] = "maxX: ";
constexpr char kMaxY[] = "maxY: ";
constexpr char kLocationSize[] = "locationSize: ";
constexpr char kAxes[] = "axes: ";
constexpr char kOriginX[] = "axes: originX ";
constexpr char kOriginY[] = "axes: originY ";
constexpr char kScaleX[] = "axes: scaleX ";
constexpr char kScaleY[] = "axes: scaleY ";

// Every value as text: a double's text keeps its bits, so equal texts are
// equal values.
std::string Text(std::int32_t value) {
  return std::to_string(value);
}
std::string Text(double value) {
  return json::FormatDouble(value);
}
// Lets optional axes pass through the same comparisons as numbers: none becomes "null", so two
// maps without axes are equal and a map with axes differs from one without.
std::string Text(const std::optional<AxesFields>& axes) {
  return AxesText(axes);
}

void AddChange(std::vector<FieldChange>& changes, const char* label, const std::string& a,
               const std::string& b) {
  if (a != b) changes.push_back({label, a, b});
}

class FieldMerge {
 public:
  explicit FieldMerge(bool theirs_on_conflict) : theirs_on_conflict_(theirs_on_conflict) {}

  // T needs a Text overload. With base 40, ours 50 and theirs 40 this returns 50 without a
  // conflict; with theirs 60 all three texts differ, so the conflict is recorded and the flag
  // chooses between 50 and 60.
  template <typename T>
  T Pick(const char* label, const T& base, const T& ours, const T& theirs) {
    const std::string base_text = Text(base);
    const std::string ours_text = Text(ours);
    const std::string theirs_text = Text(theirs);
    // This also covers a field that neither side changed, as theirs then has the base's text too.
    if (ours_text == base_text) return theirs;
    if (theirs_text == base_text || theirs_text == ours_text) return ours;
    conflicts_.push_back({label, ours_text, theirs_text});
    return theirs_on_conflict_ ? theirs : ours;
  }

  // Moves the list out, so it is called once, after the last Pick.
  std::vector<FieldChange> TakeConflicts() { return std::move(conflicts_); }

 private:
  bool theirs_on_conflict_;
  std::vector<FieldChange> conflicts_;
};

}  // namespace

MapFields MapFieldsOf(const TZRMap& map) {
  MapFields fields{map.MaxX(), map.MaxY(), map.LocationSize(), std::nullopt};
  if (const TZRAxesSystem* axes = map.AxesSystem()) {
    fields.axes = AxesFields{axes->OriginX(), axes->OriginY(), axes->ScaleX(), axes->ScaleY()};
  }
  return fields;
}

void ApplyMapFields(const MapFields& fields, TZRMap& map) {
  if (fields.axes) {
    auto axes = std::make_unique<TZRAxesSystem>();
    axes->SetOriginX(fields.axes->origin_x);
    axes->SetOriginY(fields.axes->origin_y);
    axes->SetScaleX(fields.axes->scale_x);
    axes->SetScaleY(fields.axes->scale_y);
    map.AdoptAxesSystem(std::move(axes));
  }
  map.SetLocationSize(fields.location_size);
  map.SetMaxX(fields.max_x);
  map.SetMaxY(fields.max_y);
}

std::string AxesText(const std::optional<AxesFields>& axes) {
  if (!axes) return "null";
  return "originX " + Text(axes->origin_x) + ", originY " + Text(axes->origin_y) + ", scaleX " +
         Text(axes->scale_x) + ", scaleY " + Text(axes->scale_y);
}

std::vector<std::string> MapFieldLines(const MapFields& fields) {
  return {kMaxX + Text(fields.max_x), kMaxY + Text(fields.max_y),
          kLocationSize + Text(fields.location_size), kAxes + Text(fields.axes)};
}

std::vector<FieldChange> FieldChanges(const MapFields& a, const MapFields& b) {
  std::vector<FieldChange> changes;
  AddChange(changes, kMaxX, Text(a.max_x), Text(b.max_x));
  AddChange(changes, kMaxY, Text(a.max_y), Text(b.max_y));
  AddChange(changes, kLocationSize, Text(a.location_size), Text(b.location_size));
  // Single values can be compared only when both maps have axes; otherwise the axes are compared
  // whole, and two maps without them yield no change.
  if (!a.axes || !b.axes) {
    AddChange(changes, kAxes, Text(a.axes), Text(b.axes));
    return changes;
  }
  AddChange(changes, kOriginX, Text(a.axes->origin_x), Text(b.axes->origin_x));
  AddChange(changes, kOriginY, Text(a.axes->origin_y), Text(b.axes->origin_y));
  AddChange(changes, kScaleX, Text(a.axes->scale_x), Text(b.axes->scale_x));
  AddChange(changes, kScaleY, Text(a.axes->scale_y), Text(b.axes->scale_y));
  return changes;
}

MergedFields MergeMapFields(const MapFields& base, const MapFields& ours, const MapFields& theirs,
                            bool theirs_on_conflict) {
  FieldMerge merge(theirs_on_conflict);
  MapFields fields;
  fields.max_x = merge.Pick(kMaxX, base.max_x, ours.max_x, theirs.max_x);
  fields.max_y = merge.Pick(kMaxY, base.max_y, ours.max_y, theirs.max_y);
  fields.location_size =
      merge.Pick(kLocationSize, base.location_size, ours.location_size, theirs.location_size);
  // If ours changes originX and theirs changes scaleX, both changes are kept. The braces evaluate
  // their values from left to right, so conflicts are listed in the order originX, originY,
  // scaleX, scaleY.
  if (base.axes && ours.axes && theirs.axes) {
    fields.axes = AxesFields{
        merge.Pick(kOriginX, base.axes->origin_x, ours.axes->origin_x, theirs.axes->origin_x),
        merge.Pick(kOriginY, base.axes->origin_y, ours.axes->origin_y, theirs.axes->origin_y),
        merge.Pick(kScaleX, base.axes->scale_x, ours.axes->scale_x, theirs.axes->scale_x),
        merge.Pick(kScaleY, base.axes->scale_y, ours.axes->scale_y, theirs.axes->scale_y)};
  } else {
    // If ours dropped the axes and theirs left them as in base, the result has none; if theirs
    // changed them instead, "null" conflicts with the whole text of theirs.
    fields.axes = merge.Pick(kAxes, base.axes, ours.axes, theirs.axes);
  }
  return {fields, merge.TakeConflicts()};
}
