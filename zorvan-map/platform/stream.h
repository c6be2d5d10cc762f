#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "zorvan-map/platform/same_bytes.h"

namespace platform {

// A sequential byte stream. Plain reads and writes transfer what they can and
// say how much; checked ones throw StreamReadError / StreamWriteError. The
// stream remembers whether a read ever came up short, so a caller can tell a
// complete record from one that ran past the end of the data. A stream that
// holds bytes ready in memory shows them in a read window, from which reads
// take them without a call through the stream's own reading.
class Stream {
 public:
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  virtual ~Stream() = default;

  // The size in bytes; -1 while it is not known, as for a pipe not read to
  // its end.
  virtual std::int64_t Size() const = 0;
  virtual std::int64_t Position() const = 0;
  // The bytes from the position to the end; 0 while the size is not known.
  std::int64_t Remaining() const;

  std::size_t Read(void* buffer, std::size_t count) {
    if (count > static_cast<std::size_t>(window_end_ - window_next_)) {
      return ReadBeyondWindow(buffer, count);
    }
    if (count > 0) std::memcpy(buffer, window_next_, count);
    window_next_ += count;
    return count;
  }
  std::size_t Write(const void* buffer, std::size_t count);
  void ReadBuffer(void* buffer, std::size_t count) {
    if (Read(buffer, count) != count) ThrowReadError();
  }
  void WriteBuffer(const void* buffer, std::size_t count);
  // The next `count` bytes where they are, taken as a read takes them, when
  // the read window holds them all; nullptr, and nothing taken, otherwise.
  const std::uint8_t* TakeFromWindow(std::size_t count) {
    if (count > static_cast<std::size_t>(window_end_ - window_next_)) return nullptr;
    const std::uint8_t* taken = window_next_;
    window_next_ += count;
    return taken;
  }
  // The next `count` bytes where they are, left for the next read, when the
  // read window holds them all; nullptr otherwise.
  const std::uint8_t* PeekWindow(std::size_t count) const {
    return count <= static_cast<std::size_t>(window_end_ - window_next_) ? window_next_ : nullptr;
  }
  // Takes the next bytes when the read window holds exactly `expected`
  // next, as a read would; answers whether it did.
  bool SkipIfNext(std::span<const std::uint8_t> expected) {
    if (expected.size() > static_cast<std::size_t>(window_end_ - window_next_) ||
        !SameBytes(window_next_, expected.data(), expected.size())) {
      return false;
    }
    window_next_ += expected.size();
    return true;
  }
  // Whether `count` more bytes are there to read, asked of the read window
  // first.
  bool Holds(std::int64_t count) {
    return count <= window_end_ - window_next_ || HoldsBeyondWindow(count);
  }

  bool ReadPastEnd() const { return read_past_end_; }

  // Bounds how deeply records may nest while this stream is read, so that a
  // hostile file cannot exhaust the call stack.
  class NestingScope {
   public:
    explicit NestingScope(Stream& stream) : stream_(stream) {
      if (stream_.depth_ >= kMaxNesting) ThrowNestingError();
      ++stream_.depth_;
    }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
    ~NestingScope() { --stream_.depth_; }

   private:
    Stream& stream_;
  };
  static constexpr int kMaxNesting = 64;

 protected:
  // Called for what the read window does not hold: takes what is left in the
  // window first, then from wherever the stream gets its bytes.
  virtual std::size_t DoRead(void* buffer, std::size_t count) = 0;
  virtual std::size_t DoWrite(const void* buffer, std::size_t count) = 0;
  // Holds() for more than the read window has: what Remaining() says, unless
  // the stream can only tell by reading ahead.
  virtual bool HoldsBeyondWindow(std::int64_t count) { return count <= Remaining(); }

  // The bytes from `next` up to `end` are the next ones to read.
  void SetReadWindow(const std::uint8_t* next, const std::uint8_t* end) {
    window_next_ = next;
    window_end_ = end;
  }
  const std::uint8_t* WindowNext() const { return window_next_; }
  const std::uint8_t* WindowEnd() const { return window_end_; }
  std::size_t WindowSize() const { return static_cast<std::size_t>(window_end_ - window_next_); }
  // Copies up to `count` bytes of the read window to `out` and takes them
  // from it; answers how many.
  std::size_t CopyFromWindow(void* out, std::size_t count);

 private:
  std::size_t ReadBeyondWindow(void* buffer, std::size_t count);
  [[noreturn]] static void ThrowReadError();
  [[noreturn]] static void ThrowNestingError();

  const std::uint8_t* window_next_ = nullptr;
  const std::uint8_t* window_end_ = nullptr;
  bool read_past_end_ = false;
  int depth_ = 0;
};

}  // namespace platform
