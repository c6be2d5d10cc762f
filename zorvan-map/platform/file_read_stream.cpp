/*
 * Opens a regular file, then hands out its bytes from one buffer of fixed size. DoRead drains the
 * window and calls Fill only when more is wanted, because Fill overwrites the buffer. Position is
 * the buffer's file offset plus the window's place in it.
 */
#include "zorvan-map/platform/file_read_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_stream.h"

namespace platform {
namespace {

// A 100-byte file gets the 4096 minimum, a 300000-byte one stops at 262144.
constexpr std::int64_t kLargestBuffer = std::int64_t{256} << 10;
constexpr std::int64_t kSmallestBuffer = 4096;

}  // namespace

// The buffer holds a small file whole, and a byte more to see its end.
FileReadStream::FileReadStream(const std::string& path)
    : path_(path),
      fd_(OpenRegularFile(path, size_)),
      buffer_size_(
          static_cast<std::size_t>(std::clamp(size_ + 1, kSmallestBuffer, kLargestBuffer))),
      buffer_(new std::uint8_t[buffer_size_]) {
  SetReadWindow(buffer_.get(), buffer_.get());
}

std::int64_t FileReadStream::Position() const {
  return buffer_start_ + (WindowNext() - buffer_.get());
}

std::size_t FileReadStream::DoRead(void* buffer, std::size_t count) {
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::size_t done = 0;
  for (;;) {
    done += CopyFromWindow(out + done, count - done);
    if (done == count || !Fill()) return done;
  }
}

bool FileReadStream::Fill() {
  // The whole window counts as passed, since DoRead calls this only once it is empty.
  buffer_start_ += WindowEnd() - buffer_.get();
  SetReadWindow(buffer_.get(), buffer_.get());
  ssize_t got;
  do {
    got = ::read(fd_.Get(), buffer_.get(), buffer_size_);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    const int code = errno;
    throw FileError::CannotRead(path_, std::strerror(code), code);
  }
  SetReadWindow(buffer_.get(), buffer_.get() + got);
  // Also called at the end of the file, with nothing added.
  if (progress_) progress_(Position() + got, size_);
  return got > 0;
}

}  // namespace platform
