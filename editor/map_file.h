#pragma once

#include <memory>
#include <string>

#include "map/map.h"

namespace editor {

// A map read whole from a map file into a new map, which owns the axes system
// the record brought. FileError naming the file when it cannot be opened,
// when reading fails, or when the record runs past the end of the file.
std::unique_ptr<TZRMap> ReadMapFile(const std::string& path);

// Writes the map's record so that the file is replaced whole or not at all;
// FileError naming the file and the reason on failure.
void WriteMapFile(const std::string& path, const TZRMap& map);

}  // namespace editor
