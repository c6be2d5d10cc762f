#pragma once

#include <cstdint>

#include "platform/stream.h"

namespace platform {

// Fixed-width atoms, little-endian, without alignment. Writes are checked:
// a byte the stream refuses fails with StreamWriteError, never silently.
void WriteInt32(Stream& stream, std::int32_t value);
void WriteByte(Stream& stream, std::uint8_t value);
void WriteDouble(Stream& stream, double value);

// Plain reads: at the end of the data the field keeps the value it had, and
// the stream notes that a read came up short.
void ReadInt32(Stream& stream, std::int32_t& field);
void ReadByte(Stream& stream, std::uint8_t& field);
void ReadDouble(Stream& stream, double& field);

// Checked read: StreamReadError when the four bytes are not all there.
std::int32_t ReadInt32Checked(Stream& stream);

}  // namespace platform
