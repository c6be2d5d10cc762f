/*
 * Serves reads from a descriptor through a buffer whose unread part is the stream's read window.
 * Requests are met from the window first; when it runs dry, Compact rebases the buffer and
 * ReadAfter fetches more, counting what arrives against the limit. Position is buffer_start_ plus
 * the window's place in the buffer, so those two must move together.
 */
#include "zorvan-map/platform/descriptor_read_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "zorvan-map/platform/error.h"

namespace platform {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

}  // namespace

DescriptorReadStream::DescriptorReadStream(int fd, std::string name, std::int64_t limit)
    : fd_(fd), name_(std::move(name)), limit_(limit), buffer_(kChunk) {
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at >= 0) {
      // Counts only what lies ahead of the current offset: a 100-byte file standing at 30 gives
      // 70.
      size_ = std::max<std::int64_t>(info.st_size - at, 0);
      if (size_ > limit_) throw FileError::TooLarge(name_, limit_);
    }
  }
  SetReadWindow(buffer_.data(), buffer_.data());
}

std::int64_t DescriptorReadStream::Position() const {
  return buffer_start_ + (WindowNext() - buffer_.data());
}

std::size_t DescriptorReadStream::DoRead(void* buffer, std::size_t count) {
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::size_t done = 0;
  for (;;) {
    done += CopyFromWindow(out + done, count - done);
    if (done == count) return done;
    Compact();
    if (!ReadAfter(0)) return done;
  }
}

bool DescriptorReadStream::HoldsBeyondWindow(std::int64_t count) {
  if (size_ >= 0) return count <= size_ - Position();
  Compact();
  auto held = WindowSize();
  while (static_cast<std::int64_t>(held) < count) {
    if (held == buffer_.size()) {
      // Grown as the bytes come, never for bytes only promised.
      buffer_.resize(std::max(buffer_.size() * 2, kChunk));
      // Growing may move the buffer, so the window is pointed at the new storage.
      SetReadWindow(buffer_.data(), buffer_.data() + held);
    }
    if (!ReadAfter(held)) return false;
    held = WindowSize();
  }
  return true;
}

void DescriptorReadStream::SkipRest() {
  do {
    // An emptied window makes Compact keep nothing and count it all as passed.
    SetReadWindow(WindowEnd(), WindowEnd());
    Compact();
  } while (ReadAfter(0));
}

void DescriptorReadStream::Compact() {
  const auto held = WindowSize();
  // Taken before the window is reset: with 10 bytes consumed the start moves on by 10 and
  // Position() stays the same.
  buffer_start_ += WindowNext() - buffer_.data();
  if (held > 0) std::memmove(buffer_.data(), WindowNext(), held);
  SetReadWindow(buffer_.data(), buffer_.data() + held);
}

bool DescriptorReadStream::ReadAfter(std::size_t kept) {
  // While the size is unknown it is -1, which received_ never equals.
  if (received_ == size_) return false;
  ssize_t got;
  do {
    got = ::read(fd_, buffer_.data() + kept, buffer_.size() - kept);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    const int code = errno;
    throw FileError::CannotRead(name_, std::strerror(code), code);
  }
  if (got == 0) {
    size_ = received_;
    return false;
  }
  received_ += got;
  if (received_ > limit_) throw FileError::TooLarge(name_, limit_);
  SetReadWindow(buffer_.data(), buffer_.data() + kept + static_cast<std::size_t>(got));
  return true;
}

}  // namespace platform
