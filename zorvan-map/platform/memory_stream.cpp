/*
 * Reads and writes move one shared position through a byte vector; reads stop at its end, and
 * writes overwrite what is there before extending it.
 */
#include "zorvan-map/platform/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace platform {

void MemoryStream::Seek(std::size_t position) {
  position_ = std::min(position, bytes_.size());
}

std::size_t MemoryStream::DoRead(void* buffer, std::size_t count) {
  const std::size_t done = std::min(count, bytes_.size() - position_);
  if (done > 0) std::memcpy(buffer, bytes_.data() + position_, done);
  position_ += done;
  return done;
}

std::size_t MemoryStream::DoWrite(const void* buffer, std::size_t count) {
  // With 10 bytes and the position at 8, writing 5 grows the vector to 13.
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
  return count;
}

}  // namespace platform
