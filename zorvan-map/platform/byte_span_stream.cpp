#include "zorvan-map/platform/byte_span_stream.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::size_t ByteSpanStream::DoRead(void* buffer, std::size_t count) {
  const auto done = std::min(count, static_cast<std::size_t>(WindowEnd() - WindowNext()));
  if (done > 0) std::memcpy(buffer, WindowNext(), done);
  SetReadWindow(WindowNext() + done, WindowEnd());
  return done;
}

}  // namespace platform
