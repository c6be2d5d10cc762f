// zrmtool build: a JSON description turned into a map and written.
#include "fuzz/fuzz_input.h"
#include "tools/map_json.h"
#include "zorvan-map/json/map_from_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzOne(data, size, [](platform::Stream& text) {
    const auto map = MapFromJson(text);
    platform::MemoryStream written;
    WriteMapRecord(*map, written);
    MapToJson(*map);
  });
}
