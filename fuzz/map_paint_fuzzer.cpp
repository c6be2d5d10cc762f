// A whole map file painted on the QImage canvas and laid over the view's grid:
// no record may make painting slow, overflow or touch memory beside the image.
#include "fuzz/fuzz_input.h"
#include "qtimage/grid_layer.h"
#include "qtimage/qimage_canvas.h"
#include "zorvan-map/map/map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzOne(data, size, [](platform::Stream& stream) {
    auto map = ReadMap(stream);
    qtimage::QImageCanvas image(64, 48);
    try {
      map->SetImage(&image);  // paints the whole map
    } catch (const platform::Error&) {
    }
    map->SetImage(nullptr);
    qtimage::OverLayer(image.Picture(), qtimage::GridLayer(image.Picture().size(), *map));
  });
}
