// A picture holder's record with its BMP pictures.
#include "fuzz/fuzz_input.h"
#include "zorvan-map/model/picture_holder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzOne(data, size, [](platform::Stream& stream) {
    // UnserializeBitmap may throw platform::Error, which leaves the lambda at once for the catch
    // in FuzzOne, so only a holder read whole is written.
    TZRBitmap holder;
    holder.SetFileName("");
    holder.UnserializeBitmap(stream);
    holder.SetEmbedded(true);
    platform::MemoryStream written;
    holder.SerializeBitmap(written);
  });
}
