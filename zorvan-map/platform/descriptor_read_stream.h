#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zorvan-map/platform/file_stream.h"
#include "zorvan-map/platform/stream.h"

namespace platform {

// Reads an open descriptor (standard input: a pipe, a terminal, a device or
// a file) from where it stands, through a buffer of its own, so that what it
// holds is judged as it arrives rather than after all of it. A regular file
// tells its size at once; anything else only once its end has been read, and
// until then Size() answers -1. Past `limit` bytes in all, reading fails with
// a FileError naming `name`, as a file over the limit would. The descriptor
// stays open. It writes nothing.
class DescriptorReadStream : public Stream {
 public:
  DescriptorReadStream(int fd, std::string name, std::int64_t limit = kMaxReadBytes);

  std::int64_t Size() const override { return size_; }
  std::int64_t Position() const override;
  // Reads what is left and drops it, so that the whole input is held to the
  // limit, as a file is before it is read.
  void SkipRest();

 protected:
  std::size_t DoRead(void* buffer, std::size_t count) override;
  std::size_t DoWrite(const void*, std::size_t) override { return 0; }
  // Reads ahead, keeping what it read, until `count` bytes are there or the
  // input ends: a length read from the input is believed only as far as the
  // bytes that follow it, so nothing is held for bytes that never come.
  bool HoldsBeyondWindow(std::int64_t count) override;

 private:
  // Moves the bytes not read yet to the buffer's start.
  void Compact();
  // Reads once into the buffer after `kept` bytes; false at the end of the
  // input.
  bool ReadAfter(std::size_t kept);

  int fd_;
  std::string name_;
  std::int64_t limit_;
  std::int64_t size_ = -1;
  std::vector<std::uint8_t> buffer_;
  // The input offset of the buffer's first byte.
  std::int64_t buffer_start_ = 0;
  std::int64_t received_ = 0;
};

}  // namespace platform
