/*
 * Lists the differences between two maps as lines of text and counts them by sort. DiffMaps
 * compares the maps' own fields first, then walks the matched objects in pairs, where a null side
 * means the object was added or removed. A pair with both sides goes to AddChangedItems, which
 * writes one line for each item that differs.
 */
#include "tools/map_diff.h"

#include "tools/map_fields.h"
#include "tools/object_match.h"

namespace {

// The lines of one object that both maps hold; whether there are any.
bool AddChangedItems(const MatchedObject& old_object, const MatchedObject& new_object,
                     std::vector<std::string>& lines) {
  const std::string head = std::string(new_object.class_name) + " " + new_object.Location() + " ";
  const std::vector<ObjectItem> old_items = old_object.Items();
  const std::vector<ObjectItem> new_items = new_object.Items();
  const std::vector<ItemChange> changes = ItemChanges(old_items, new_items);
  for (const ItemChange& change : changes) {
    if (change.a == nullptr) {
      lines.push_back("+ " + head + ItemsText({*change.b}));
    } else if (change.b == nullptr) {
      lines.push_back("- " + head + ItemsText({*change.a}));
    } else {
      // A part's key takes a colon, as in "door L: closed -> open", a plain value only a space, as
      // in "sides L -> L,T".
      lines.push_back("~ " + head + change.a->key + (change.a->part ? ": " : " ") +
                      change.a->value + " -> " + change.b->value);
    }
  }
  return !changes.empty();
}

}  // namespace

MapDiff DiffMaps(const TZRMap& old_map, const TZRMap& new_map) {
  MapDiff diff;
  for (const FieldChange& change : FieldChanges(MapFieldsOf(old_map), MapFieldsOf(new_map))) {
    diff.lines.push_back(change.label + change.a + " -> " + change.b);
    ++diff.fields_changed;
  }
  const std::vector<MatchedObject> old_objects = MatchObjects(old_map);
  const std::vector<MatchedObject> new_objects = MatchObjects(new_map);
  ForEachPair(old_objects, new_objects,
              [&diff](const MatchedObject* old_object, const MatchedObject* new_object) {
                if (new_object == nullptr) {
                  diff.lines.push_back("- " + old_object->Text());
                  ++diff.removed;
                } else if (old_object == nullptr) {
                  diff.lines.push_back("+ " + new_object->Text());
                  ++diff.added;
                } else if (AddChangedItems(*old_object, *new_object, diff.lines)) {
                  // Counts the object once, however many lines it gave.
                  ++diff.changed;
                }
              });
  return diff;
}
