#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zorvan-map/map/map.h"

// The one place the editor reads and writes the JSON of `zrmtool dump`.
namespace editor {

// The map's objects as a JSON array, one object a line as a dump writes it.
std::string ObjectsToJson(const TZRMap& map);

// Objects standing on no map, read from such an array, from objects as they
// are copied out of a dump's lines (commas between them, and after the last
// one too), or from a whole dump. The reader's errors pass through.
std::vector<std::unique_ptr<TZRLocationObject>> ObjectsFromJson(const std::string& text);

}  // namespace editor
