/*
 * Breaks an object into items of key and value and joins them as text, so that objects of
 * different classes can be compared and printed alike. Walls are handled here, while other objects
 * reuse the members of the JSON dump.
 */
#include "tools/object_items.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "tools/map_json.h"
#include "zorvan-map/walls/wall.h"

namespace {

// Indexed by side ordinal.
constexpr char kSideLetters[] = {'L', 'R', 'T', 'B'};
constexpr std::uint8_t kFourSides = 0x0F;

}  // namespace

std::string SidesLetters(TZRSides sides) {
  std::string text;
  for (TZRSide side : kAllSides) {
    if (!sides.Contains(side)) continue;
    if (!text.empty()) text += ',';
    text += kSideLetters[side];
  }
  // For the byte 0x35 the mask leaves 0x30, so "0x30" follows the letters.
  if (const unsigned other = sides.Byte() & ~kFourSides; other != 0) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x", other);
    if (!text.empty()) text += ',';
    text += hex;
  }
  return text.empty() ? "-" : text;
}

std::vector<ObjectItem> ObjectItems(const TZRLocationObject& object) {
  std::vector<ObjectItem> items;
  if (!object.ClassType().InheritsFrom(TZRWall::Class())) {
    for (const JsonMember& member : ObjectMembers(object)) {
      items.push_back({std::string(member.name), member.value});
    }
    return items;
  }
  const auto& wall = static_cast<const TZRWall&>(object);
  items.push_back({"sides", SidesLetters(wall.Sides())});
  std::vector<const TZRPartOfWall*> parts;
  for (std::int32_t i = 0; i < wall.Parts().Count(); ++i) parts.push_back(wall.Parts().GetItem(i));
  // Only the list of pointers is sorted, the wall keeps its own order. Two walls that hold the
  // same doors on different sides, saved in another order, thus give the same items.
  std::stable_sort(parts.begin(), parts.end(), [](const TZRPartOfWall* a, const TZRPartOfWall* b) {
    return a->Sides().Byte() < b->Sides().Byte();
  });
  for (const TZRPartOfWall* part : parts) {
    // The parts container holds doors alone; any other part would show by
    // its class.
    const auto* door = part->ClassType().InheritsFrom(TZRAbstractDoor::Class())
                           ? static_cast<const TZRAbstractDoor*>(part)
                           : nullptr;
    const std::string kind = door != nullptr ? "door" : part->ClassName();
    // The sides belong to the key and the state is the value: a door that opens keeps its key,
    // while one that moves to another side gets a new key.
    items.push_back({kind + " " + SidesLetters(part->Sides()),
                     door == nullptr  ? ""
                     : door->Closed() ? "closed"
                                      : "open",
                     true});
  }
  return items;
}

std::string ItemsText(const std::vector<ObjectItem>& items) {
  std::string text;
  for (const ObjectItem& item : items) {
    if (!text.empty()) text += ' ';
    text += item.key;
    // A part that is no door has an empty value and is printed as its key alone, without a
    // trailing blank.
    if (!item.value.empty()) text += ' ' + item.value;
  }
  return text;
}
