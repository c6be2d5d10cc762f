// A whole map file: read it, paint it, write it and read that back.
#include "fuzz/fuzz_input.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/recording_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzOne(data, size, [](platform::Stream& stream) {
    auto map = ReadMap(stream);
    platform::RecordingImage image(64, 48);
    map->SetImage(&image);
    try {
      map->Redraw();
    } catch (const platform::Error&) {
    }
    map->SetImage(nullptr);
    platform::MemoryStream written;
    map->Serialize(written);
    platform::MemoryStream again(written.Bytes());
    if (ReadMap(again)->Count() != map->Count()) __builtin_trap();
  });
}
