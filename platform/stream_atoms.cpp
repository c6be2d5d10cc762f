/*
 * Turns fixed-width numbers into little-endian bytes and back by shifting, so the stored form does
 * not depend on the host's byte order. Two templates hold the byte loops for a width of N, and the
 * integer and double functions convert between their type and its unsigned bits.
 */
#include "platform/stream_atoms.h"

#include <bit>

namespace platform {
namespace {

template <int N>
void WriteLittleEndian(Stream& stream, std::uint64_t bits) {
  std::uint8_t bytes[N];
  for (int i = 0; i < N; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  stream.WriteBuffer(bytes, N);
}

// Reads N bytes; false (and nothing assigned) when they are not all there.
template <int N>
bool ReadLittleEndian(Stream& stream, std::uint64_t& bits) {
  std::uint8_t bytes[N];
  // A partial read is dropped whole: with three of four bytes there, the caller's field stays
  // untouched.
  if (stream.Read(bytes, N) != N) return false;
  bits = 0;
  for (int i = 0; i < N; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return true;
}

}  // namespace

void WriteInt32(Stream& stream, std::int32_t value) {
  // -2 becomes 0xFFFFFFFE and goes out as FE FF FF FF.
  WriteLittleEndian<4>(stream, static_cast<std::uint32_t>(value));
}

void WriteByte(Stream& stream, std::uint8_t value) {
  stream.WriteBuffer(&value, 1);
}

void WriteDouble(Stream& stream, double value) {
  WriteLittleEndian<8>(stream, std::bit_cast<std::uint64_t>(value));
}

void ReadInt32(Stream& stream, std::int32_t& field) {
  std::uint64_t bits;
  if (ReadLittleEndian<4>(stream, bits)) {
    field = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  }
}

void ReadByte(Stream& stream, std::uint8_t& field) {
  std::uint8_t byte;
  if (stream.Read(&byte, 1) == 1) field = byte;
}

void ReadDouble(Stream& stream, double& field) {
  std::uint64_t bits;
  if (ReadLittleEndian<8>(stream, bits)) field = std::bit_cast<double>(bits);
}

std::int32_t ReadInt32Checked(Stream& stream) {
  std::uint8_t bytes[4];
  stream.ReadBuffer(bytes, 4);
  // The top byte is made unsigned before its shift, since 0x80 or more moved up 24 bits does not
  // fit a signed int.
  const std::uint32_t bits =
      bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<std::int32_t>(bits);
}

}  // namespace platform
