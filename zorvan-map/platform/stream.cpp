/*
 * Carries the parts of reading and writing that go beyond the read window or end in an exception,
 * handing the actual transfer to the derived stream's DoRead and DoWrite.
 */
#include "zorvan-map/platform/stream.h"

#include <algorithm>
#include <cstring>

#include "zorvan-map/platform/error.h"

namespace platform {

// An unknown size of -1 gives a negative difference, which becomes 0.
std::int64_t Stream::Remaining() const {
  const std::int64_t left = Size() - Position();
  return left > 0 ? left : 0;
}

std::size_t Stream::ReadBeyondWindow(void* buffer, std::size_t count) {
  const std::size_t done = DoRead(buffer, count);
  if (done < count) read_past_end_ = true;
  return done;
}

std::size_t Stream::Write(const void* buffer, std::size_t count) {
  return count == 0 ? 0 : DoWrite(buffer, count);
}

void Stream::ThrowReadError() {
  throw StreamReadError();
}

void Stream::WriteBuffer(const void* buffer, std::size_t count) {
  if (Write(buffer, count) != count) throw StreamWriteError();
}

void Stream::ThrowNestingError() {
  throw NestingError(kMaxNesting);
}

std::size_t Stream::CopyFromWindow(void* out, std::size_t count) {
  const std::size_t taken = std::min(count, WindowSize());
  // The window's pointers may be null while it is empty, so memcpy is skipped then.
  if (taken > 0) std::memcpy(out, window_next_, taken);
  window_next_ += taken;
  return taken;
}

}  // namespace platform
