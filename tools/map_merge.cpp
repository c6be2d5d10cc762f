/*
 * Merges three maps in two phases. The first walks the location-sorted object lists of all three
 * in step, and KeepLocation settles for each location which side wins, noting the kept objects as
 * indices and the conflicts as text. The second takes those objects out of ours and theirs and
 * adds them to a new map in the final order. The order of the phases matters: the indices refer to
 * the maps as they were when matched, so nothing may be taken out before the walk is done.
 */
#include "tools/map_merge.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "tools/map_fields.h"
#include "tools/object_match.h"

namespace {

using Run = std::span<const MatchedObject>;

// An object the merged map keeps: where it goes among the others, by the
// first of BASE, OURS and THEIRS that holds it (`group` 0, 1, 2) and its index
// there, and where it is taken from.
struct Kept {
  int group;
  std::int32_t order;
  bool from_theirs;
  std::int32_t index;
};

// The run's object matched with `object`, or null.
const MatchedObject* Find(Run run, const MatchedObject& object) {
  // The binary search needs the run in KeyBefore order. It stops at the first object not before
  // the wanted one, which may be a different object, hence the SameKey test.
  const auto found = std::lower_bound(run.begin(), run.end(), object, KeyBefore);
  return found != run.end() && SameKey(*found, object) ? &*found : nullptr;
}

// An item that only one side has shows as "none" for the other, as in "door L closed (ours) vs
// none (theirs)".
std::string ValueOrNone(const ObjectItem* item) {
  return item != nullptr ? item->value : "none";
}

// The conflict lines of one location: what differs between ours and theirs.
void AddConflicts(Run ours, Run theirs, std::vector<std::string>& conflicts) {
  ForEachPair(ours, theirs, [&conflicts](const MatchedObject* mine, const MatchedObject* other) {
    // At most one of a pair is null, so the location and class can come from whichever is there.
    const MatchedObject& any = mine != nullptr ? *mine : *other;
    const std::string head =
        "conflict at " + any.Location() + ": " + std::string(any.class_name) + " ";
    if (other == nullptr) {
      conflicts.push_back(head + ItemsText(mine->Items()) + " (ours) vs none (theirs)");
    } else if (mine == nullptr) {
      conflicts.push_back(head + "none (ours) vs " + ItemsText(other->Items()) + " (theirs)");
    } else {
      const std::vector<ObjectItem> ours_items = mine->Items();
      const std::vector<ObjectItem> theirs_items = other->Items();
      for (const ItemChange& change : ItemChanges(ours_items, theirs_items)) {
        const ObjectItem& item = change.a != nullptr ? *change.a : *change.b;
        conflicts.push_back(head + item.key + " " + ValueOrNone(change.a) + " (ours) vs " +
                            ValueOrNone(change.b) + " (theirs)");
      }
    }
  });
}

// The objects of the runs' location, taken from the side whose version the
// merge keeps.
void KeepLocation(Run base, Run ours, Run theirs, bool theirs_on_conflict, std::vector<Kept>& kept,
                  std::vector<std::string>& conflicts) {
  bool from_theirs = false;
  // Ours unchanged means theirs holds the only change, if there is one. An empty theirs run then
  // keeps nothing, which is how a deletion carries over. When only ours changed, or both changed
  // alike, `from_theirs` stays false and ours is taken.
  if (SameObjects(ours, base)) {
    from_theirs = true;
  } else if (!SameObjects(theirs, base) && !SameObjects(ours, theirs)) {
    AddConflicts(ours, theirs, conflicts);
    from_theirs = theirs_on_conflict;
  }
  // The position in this array is the `group` number, so BASE must come first for its order to
  // win. An object taken from theirs at index 7 that matches index 4 in BASE is kept as {0, 4,
  // true, 7}.
  const std::array<Run, 3> sides = {base, ours, theirs};
  for (const MatchedObject& object : from_theirs ? theirs : ours) {
    for (int group = 0; group < 3; ++group) {
      if (const MatchedObject* found = Find(sides[group], object)) {
        kept.push_back({group, found->index, from_theirs, object.index});
        break;
      }
    }
  }
}

// The run of `sorted` from `next` at the location, if it is there; `next`
// moves past it.
Run TakeRun(const std::vector<MatchedObject>& sorted, std::size_t& next,
            const MatchedObject& location) {
  // The location is the first one still ahead in the three lists, so this list's next object is
  // either at it or beyond it. Beyond it, the run is empty and `next` stays put.
  if (next == sorted.size() || LocationBefore(location, sorted[next])) return {};
  const Run run = LocationRun(sorted, next);
  next += run.size();
  return run;
}

// Takes the kept objects of one side out of its map, ordered by index.
std::vector<std::unique_ptr<TZRNoun>> TakeKept(TZRMap& map, const std::vector<Kept>& kept,
                                               bool from_theirs,
                                               std::vector<std::int32_t>& indices) {
  // `indices` is left sorted for the caller, who finds an object's place in the returned vector by
  // its place in `indices`; the two must stay parallel.
  for (const Kept& object : kept) {
    if (object.from_theirs == from_theirs) indices.push_back(object.index);
  }
  std::sort(indices.begin(), indices.end());
  return map.Take(indices);
}

}  // namespace

MapMerge MergeMaps(const TZRMap& base, TZRMap& ours, TZRMap& theirs, bool theirs_on_conflict) {
  MapMerge merge;
  const MergedFields fields =
      MergeMapFields(MapFieldsOf(base), MapFieldsOf(ours), MapFieldsOf(theirs), theirs_on_conflict);
  // No separator is added after the label, so the label has to end with its own, as "maxX: " does.
  for (const FieldChange& conflict : fields.conflicts) {
    merge.conflicts.push_back("conflict in " + conflict.label + conflict.a + " (ours) vs " +
                              conflict.b + " (theirs)");
  }

  const std::vector<MatchedObject> base_objects = MatchObjects(base);
  const std::vector<MatchedObject> ours_objects = MatchObjects(ours);
  const std::vector<MatchedObject> theirs_objects = MatchObjects(theirs);
  std::vector<Kept> kept;
  std::size_t next_base = 0;
  std::size_t next_ours = 0;
  std::size_t next_theirs = 0;
  while (next_base < base_objects.size() || next_ours < ours_objects.size() ||
         next_theirs < theirs_objects.size()) {
    // The first location any of the three is at.
    const MatchedObject* location = nullptr;
    // The tuples hold references, so `next` is the current counter of each list.
    for (const auto& [objects, next] :
         {std::tie(base_objects, next_base), std::tie(ours_objects, next_ours),
          std::tie(theirs_objects, next_theirs)}) {
      if (next < objects.size() &&
          (location == nullptr || LocationBefore(objects[next], *location))) {
        location = &objects[next];
      }
    }
    // At least one of the three runs is not empty, since the location came from one of the lists;
    // that is what moves the loop on.
    const Run base_run = TakeRun(base_objects, next_base, *location);
    const Run ours_run = TakeRun(ours_objects, next_ours, *location);
    const Run theirs_run = TakeRun(theirs_objects, next_theirs, *location);
    KeepLocation(base_run, ours_run, theirs_run, theirs_on_conflict, kept, merge.conflicts);
  }

  std::vector<std::int32_t> ours_indices;
  std::vector<std::int32_t> theirs_indices;
  // One call for each side, so that all its indices are used against the map while it is still
  // whole.
  std::vector<std::unique_ptr<TZRNoun>> from_ours = TakeKept(ours, kept, false, ours_indices);
  std::vector<std::unique_ptr<TZRNoun>> from_theirs = TakeKept(theirs, kept, true, theirs_indices);
  // Sorted only now, as the walk collected the objects by location. Entries (0, 4), (1, 2) and (2,
  // 0) come out in that order: BASE's objects first, then those new in ours, then in theirs.
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return std::tie(a.group, a.order) < std::tie(b.group, b.order);
  });
  merge.map = std::make_unique<TZRMap>();
  ApplyMapFields(fields.fields, *merge.map);
  for (const Kept& object : kept) {
    const std::vector<std::int32_t>& indices = object.from_theirs ? theirs_indices : ours_indices;
    auto& taken = object.from_theirs ? from_theirs : from_ours;
    // With indices 2, 5 and 9, the object of index 5 is in slot 1.
    const auto slot =
        std::lower_bound(indices.begin(), indices.end(), object.index) - indices.begin();
    // Ownership passes from the taken vector to the merged map. The cast is unchecked and relies
    // on the matched objects being location objects.
    merge.map->Add(std::unique_ptr<TZRLocationObject>(
        static_cast<TZRLocationObject*>(taken[static_cast<std::size_t>(slot)].release())));
  }
  return merge;
}
