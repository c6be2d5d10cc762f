#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A sequential byte stream. Plain reads and writes transfer what they can and
// say how much; checked ones throw StreamReadError / StreamWriteError. The
// stream remembers whether a read ever came up short, so a caller can tell a
// complete record from one that ran past the end of the data.
class Stream {
 public:
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  virtual ~Stream() = default;

  virtual std::int64_t Size() const = 0;
  virtual std::int64_t Position() const = 0;
  std::int64_t Remaining() const;

  std::size_t Read(void* buffer, std::size_t count);
  std::size_t Write(const void* buffer, std::size_t count);
  void ReadBuffer(void* buffer, std::size_t count);
  void WriteBuffer(const void* buffer, std::size_t count);

  bool ReadPastEnd() const { return read_past_end_; }

  // Bounds how deeply records may nest while this stream is read, so that a
  // hostile file cannot exhaust the call stack.
  class NestingScope {
   public:
    explicit NestingScope(Stream& stream);
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
    ~NestingScope() { --stream_.depth_; }

   private:
    Stream& stream_;
  };
  static constexpr int kMaxNesting = 64;

 protected:
  virtual std::size_t DoRead(void* buffer, std::size_t count) = 0;
  virtual std::size_t DoWrite(const void* buffer, std::size_t count) = 0;

 private:
  bool read_past_end_ = false;
  int depth_ = 0;
};

}  // namespace platform
