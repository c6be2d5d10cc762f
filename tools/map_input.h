#pragma once

#include <memory>
#include <string>

#include "zorvan-map/map/map.h"

// The map read from a file, or from standard input for "-", through a buffer
// of its own, so that neither is held whole in memory and either is judged as
// it is read.
std::unique_ptr<TZRMap> ReadMapInput(const std::string& name);

// The same map as its record holds it: a record below version 2 holds no
// axes, so the axes system the map made for itself while reading is dropped.
std::unique_ptr<TZRMap> ReadRecordedMap(const std::string& name);
