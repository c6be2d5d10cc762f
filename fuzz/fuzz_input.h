#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/walls/registration.h"

// Runs one fuzz input through `read`. A refusal with the system's own error is
// the expected answer to a bad file; anything else escapes and is reported.
template <class Read>
int FuzzOne(const std::uint8_t* data, std::size_t size, Read read) {
  RegisterZorvanClasses();
  platform::MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
  try {
    read(stream);
  } catch (const platform::Error&) {
  }
  return 0;
}
