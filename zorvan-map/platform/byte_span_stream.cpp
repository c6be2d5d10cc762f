/*
 * Serves reads by copying from the window over the borrowed bytes.
 */
#include "zorvan-map/platform/byte_span_stream.h"

namespace platform {

std::size_t ByteSpanStream::DoRead(void* buffer, std::size_t count) {
  return CopyFromWindow(buffer, count);
}

}  // namespace platform
