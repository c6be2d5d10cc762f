#pragma once

#include <memory>
#include <string>

#include "map/map.h"

// The map read from a file, or from standard input for "-", through a buffer
// of its own, so that neither is held whole in memory and either is judged as
// it is read.
std::unique_ptr<TZRMap> ReadMapInput(const std::string& name);
