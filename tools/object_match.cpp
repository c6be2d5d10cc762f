/*
 * Flattens a map's objects into a list sorted by location, class and ordinal, so that two maps can
 * be compared by walking two such lists side by side. MatchObjects builds the list, KeyBefore
 * gives the order that SameKey also rests on, and LocationRun cuts out the stretch of one
 * location. ItemChanges compares the items of two objects, and SameObjects joins both checks for
 * whole runs. The entries hold plain pointers to the map's objects and must not be used after
 * those are gone.
 */
#include "tools/object_match.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace {

// The place of an item among the items with its key.
std::size_t Ordinal(const std::vector<ObjectItem>& items, std::size_t index) {
  // Only items before `index` are counted: with the keys k, m, k the item at index 2 gets 1.
  return static_cast<std::size_t>(std::count_if(
      items.begin(), items.begin() + static_cast<std::ptrdiff_t>(index),
      [&items, index](const ObjectItem& item) { return item.key == items[index].key; }));
}

// The item of `items` with the key and ordinal, or null.
const ObjectItem* Find(const std::vector<ObjectItem>& items, const std::string& key,
                       std::size_t ordinal) {
  for (const ObjectItem& item : items) {
    // The ordinal drops only on a key match, because && skips the right side otherwise. With
    // ordinal 1 the first match is passed over and the second returned.
    if (item.key == key && ordinal-- == 0) return &item;
  }
  return nullptr;
}

}  // namespace

std::string MatchedObject::Location() const {
  return std::to_string(x) + "," + std::to_string(y);
}

std::string MatchedObject::Text() const {
  std::string text = std::string(class_name) + " " + Location();
  if (const std::vector<ObjectItem> items = Items(); !items.empty()) {
    text.append(" ").append(ItemsText(items));
  }
  return text;
}

std::vector<MatchedObject> MatchObjects(const TZRMap& map) {
  std::vector<MatchedObject> objects;
  objects.reserve(static_cast<std::size_t>(map.Count()));
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    const TZRLocationObject& object = *map.GetItem(i);
    objects.push_back({object.X(), object.Y(), object.ClassName(), 0, i, &object});
  }
  // Within a location and class, the map's order decides; it gives ordinals.
  std::sort(objects.begin(), objects.end(), [](const MatchedObject& a, const MatchedObject& b) {
    // std::sort is not stable, so the index as last criterion is what keeps equal objects in the
    // map's order.
    return std::tie(a.y, a.x, a.class_name, a.index) < std::tie(b.y, b.x, b.class_name, b.index);
  });
  for (std::size_t i = 1; i < objects.size(); ++i) {
    const MatchedObject& before = objects[i - 1];
    MatchedObject& object = objects[i];
    if (before.y == object.y && before.x == object.x && before.class_name == object.class_name) {
      // Three objects of one class on one location get 0, 1 and 2; the first of a group keeps the
      // 0 it was made with.
      object.ordinal = before.ordinal + 1;
    }
  }
  return objects;
}

bool SameKey(const MatchedObject& a, const MatchedObject& b) {
  return !KeyBefore(a, b) && !KeyBefore(b, a);
}

bool KeyBefore(const MatchedObject& a, const MatchedObject& b) {
  return std::tie(a.y, a.x, a.class_name, a.ordinal) < std::tie(b.y, b.x, b.class_name, b.ordinal);
}

bool LocationBefore(const MatchedObject& a, const MatchedObject& b) {
  return std::tie(a.y, a.x) < std::tie(b.y, b.x);
}

std::span<const MatchedObject> LocationRun(const std::vector<MatchedObject>& sorted,
                                           std::size_t from) {
  // Nothing from `from` on sorts before sorted[from], so "not after it" means the same location.
  std::size_t end = from;
  while (end < sorted.size() && !LocationBefore(sorted[from], sorted[end])) ++end;
  return std::span<const MatchedObject>(sorted).subspan(from, end - from);
}

std::vector<ItemChange> ItemChanges(const std::vector<ObjectItem>& a,
                                    const std::vector<ObjectItem>& b) {
  std::vector<ItemChange> changes;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const ObjectItem* other = Find(b, a[i].key, Ordinal(a, i));
    // The change points into `a` and `b`, so both vectors must outlive the result.
    if (other == nullptr || other->value != a[i].value) changes.push_back({&a[i], other});
  }
  // Items with another value were already listed above; this pass adds just those without a
  // counterpart in `a`.
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (Find(a, b[i].key, Ordinal(b, i)) == nullptr) changes.push_back({nullptr, &b[i]});
  }
  return changes;
}

bool SameObjects(std::span<const MatchedObject> a, std::span<const MatchedObject> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameKey(a[i], b[i]) || !ItemChanges(a[i].Items(), b[i].Items()).empty()) return false;
  }
  return true;
}
