#pragma once

#include <string>
#include <vector>

#include "zorvan-map/map/location_object.h"
#include "zorvan-map/walls/side.h"

// One thing an object holds, as diffs, merges and the text form compare and
// print it: a field ("sides" with "L,T", "velocityX" with "0.1") or a part
// of a wall ("door L" with "closed").
struct ObjectItem {
  std::string key;
  std::string value;
  bool part = false;

  friend bool operator==(const ObjectItem&, const ObjectItem&) = default;
};

// What the object holds besides its class and location: a wall's sides and
// then its doors, ordered by their sides (doors on the same sides keep their
// order); for other classes the members `dump` writes, by their JSON names.
std::vector<ObjectItem> ObjectItems(const TZRLocationObject& object);

// The sides as the letters L, R, T, B in that order, joined by commas, and
// "-" for none. Bits beyond the four sides, which files may carry, follow as
// one hexadecimal number, so that no difference goes unseen.
std::string SidesLetters(TZRSides sides);

// Every item as its key and value, joined by blanks: "sides L,T door L closed".
std::string ItemsText(const std::vector<ObjectItem>& items);
