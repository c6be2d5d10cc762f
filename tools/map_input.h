#pragma once

#include <memory>
#include <string>

#include "map/map.h"

// The map read from a file, or from standard input for "-". A file is read
// through a buffer of its own, so it is never held whole in memory.
std::unique_ptr<TZRMap> ReadMapInput(const std::string& name);
