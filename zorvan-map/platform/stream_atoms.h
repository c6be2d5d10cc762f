#pragma once

#include <bit>
#include <cstdint>

#include "zorvan-map/platform/stream.h"

namespace platform {

// Fixed-width atoms, little-endian, without alignment. Writes are checked:
// a byte the stream refuses fails with StreamWriteError, never silently.
void WriteInt32(Stream& stream, std::int32_t value);
void WriteByte(Stream& stream, std::uint8_t value);
void WriteDouble(Stream& stream, double value);

// Plain reads: at the end of the data the field keeps the value it had, and
// the stream notes that a read came up short.
inline void ReadInt32(Stream& stream, std::int32_t& field) {
  std::uint8_t bytes[4];
  if (stream.Read(bytes, 4) != 4) return;
  field = static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                    static_cast<std::uint32_t>(bytes[3]) << 24);
}
inline void ReadByte(Stream& stream, std::uint8_t& field) {
  std::uint8_t byte;
  if (stream.Read(&byte, 1) == 1) field = byte;
}
inline void ReadDouble(Stream& stream, double& field) {
  std::uint8_t bytes[8];
  if (stream.Read(bytes, 8) != 8) return;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  field = std::bit_cast<double>(bits);
}

// Checked read: StreamReadError when the four bytes are not all there.
inline std::int32_t ReadInt32Checked(Stream& stream) {
  std::uint8_t bytes[4];
  stream.ReadBuffer(bytes, 4);
  return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}

}  // namespace platform
