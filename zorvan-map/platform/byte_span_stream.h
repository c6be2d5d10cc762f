#pragma once

#include <cstdint>
#include <span>

#include "zorvan-map/platform/stream.h"

namespace platform {

// Reads bytes that someone else holds, without a copy; they must outlive the
// stream. It writes nothing: a checked write fails with StreamWriteError.
class ByteSpanStream : public Stream {
 public:
  explicit ByteSpanStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    SetReadWindow(bytes_.data(), bytes_.data() + bytes_.size());
  }

  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  std::int64_t Position() const override { return WindowNext() - bytes_.data(); }

 protected:
  // The window holds every byte left.
  std::size_t DoRead(void* buffer, std::size_t count) override;
  std::size_t DoWrite(const void*, std::size_t) override { return 0; }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace platform
