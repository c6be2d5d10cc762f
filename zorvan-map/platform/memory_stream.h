/*
 * Lets code written against Stream run over a byte vector that the stream owns, with one position
 * shared by reading, writing and Seek.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "zorvan-map/platform/stream.h"

namespace platform {

// A stream over bytes held in memory; writing at the end grows it.
class MemoryStream : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  void Seek(std::size_t position);

  // Refers to the stream's own vector, so a later write shows through it and may move its data.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 protected:
  std::size_t DoRead(void* buffer, std::size_t count) override;
  std::size_t DoWrite(const void* buffer, std::size_t count) override;

 private:
  std::vector<std::uint8_t> bytes_;
  // Never passes bytes_.size(), as Seek clamps it, so DoRead's subtraction cannot wrap.
  std::size_t position_ = 0;
};

}  // namespace platform
