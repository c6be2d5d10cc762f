/*
 * Copies bytes out of a memory span, cutting a read short at the end: at position 8 of 10, a
 * request for 4 yields 2.
 */
#include "platform/byte_span_stream.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::size_t ByteSpanStream::DoRead(void* buffer, std::size_t count) {
  const std::size_t done = std::min(count, bytes_.size() - position_);
  if (done > 0) std::memcpy(buffer, bytes_.data() + position_, done);
  position_ += done;
  return done;
}

}  // namespace platform
