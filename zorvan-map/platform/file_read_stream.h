#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "zorvan-map/platform/stream.h"
#include "zorvan-map/platform/unique_fd.h"

namespace platform {

// Reads a regular file from its start through a buffer of its own, so that
// reading a file of any size holds little of it and copies it no more than
// reading it at all does. Opening fails as OpenRegularFile does, and a read
// the system refuses later fails with a FileError too. It writes nothing.
class FileReadStream : public Stream {
 public:
  // Told, each time the buffer is filled, how many bytes of how many have
  // been read; it may throw to stop the reading.
  using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

  explicit FileReadStream(const std::string& path);

  std::int64_t Size() const override { return size_; }
  std::int64_t Position() const override;
  void OnProgress(Progress progress) { progress_ = std::move(progress); }

 protected:
  std::size_t DoRead(void* buffer, std::size_t count) override;
  std::size_t DoWrite(const void*, std::size_t) override { return 0; }

 private:
  // Refills the buffer; false at the end of the file.
  bool Fill();

  std::string path_;
  std::int64_t size_ = 0;
  UniqueFd fd_;
  std::size_t buffer_size_;
  std::unique_ptr<std::uint8_t[]> buffer_;
  // The file offset of the buffer's first byte.
  std::int64_t buffer_start_ = 0;
  Progress progress_;
};

}  // namespace platform
