#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tools/object_items.h"
#include "zorvan-map/map/map.h"

// An object of a map as diffs and merges match it with the objects of
// another: by location and class, and among the objects of one class on one
// location by their order there. Ids and the order of the map's list play no
// part.
struct MatchedObject {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string_view class_name;
  // Among the objects of its class on its location, in the map's order.
  std::int32_t ordinal = 0;
  // In the map's list.
  std::int32_t index = 0;
  const TZRLocationObject* object = nullptr;

  // Made when asked for, so that a large map's objects are not all held
  // twice.
  std::vector<ObjectItem> Items() const { return ObjectItems(*object); }
  // The location as printed: "3,4".
  std::string Location() const;
  // The class, the location and every item: "TZRWall 3,4 sides L,T".
  std::string Text() const;
};

// Every object of the map, sorted by row, column, class name and ordinal.
std::vector<MatchedObject> MatchObjects(const TZRMap& map);

// Whether two objects are matched: the same location, class and ordinal.
bool SameKey(const MatchedObject& a, const MatchedObject& b);
// The order MatchObjects sorts by.
bool KeyBefore(const MatchedObject& a, const MatchedObject& b);
bool LocationBefore(const MatchedObject& a, const MatchedObject& b);

// The objects of `sorted`, from `from` on, that stand on the same location as
// the one at `from`.
std::span<const MatchedObject> LocationRun(const std::vector<MatchedObject>& sorted,
                                           std::size_t from);

// Calls `each(a, b)` for the objects of two runs sorted by key, matched: both
// set, or one of them null for an object the other run lacks.
template <typename Each>
void ForEachPair(std::span<const MatchedObject> a, std::span<const MatchedObject> b, Each each) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (j == b.size() || (i < a.size() && KeyBefore(a[i], b[j]))) {
      each(&a[i++], nullptr);
    } else if (i == a.size() || KeyBefore(b[j], a[i])) {
      each(nullptr, &b[j++]);
    } else {
      each(&a[i++], &b[j++]);
    }
  }
}

// One difference between the items of two matched objects: an item of both
// with another value, or one only `a` or only `b` holds (the other null).
// Items are matched by key, and items with one key by their order.
struct ItemChange {
  const ObjectItem* a;
  const ObjectItem* b;
};
// In the order of `a`'s items, then the items only `b` holds.
std::vector<ItemChange> ItemChanges(const std::vector<ObjectItem>& a,
                                    const std::vector<ObjectItem>& b);

// Whether two runs sorted by key hold the same objects: matched one to one,
// with no item changed.
bool SameObjects(std::span<const MatchedObject> a, std::span<const MatchedObject> b);
