// zrmtool build: a JSON description turned into a map and written.
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "tools/map_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzOne(data, size, [data, size](platform::Stream&) {
    const auto map = MapFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    platform::MemoryStream written;
    WriteMapRecord(*map, written);
    MapToJson(*map);
  });
}
