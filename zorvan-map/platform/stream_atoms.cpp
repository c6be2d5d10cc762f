/*
 * Turns integers and doubles into bytes, lowest byte first whatever the host's own order, and
 * passes each value to the stream in a single WriteBuffer call.
 */
#include "zorvan-map/platform/stream_atoms.h"

#include <bit>

namespace platform {
namespace {

template <int N>
void WriteLittleEndian(Stream& stream, std::uint64_t bits) {
  std::uint8_t bytes[N];
  // 0x0102 in four bytes goes out as 02 01 00 00.
  for (int i = 0; i < N; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  stream.WriteBuffer(bytes, N);
}

}  // namespace

void WriteInt32(Stream& stream, std::int32_t value) {
  WriteLittleEndian<4>(stream, static_cast<std::uint32_t>(value));
}

void WriteByte(Stream& stream, std::uint8_t value) {
  stream.WriteBuffer(&value, 1);
}

void WriteDouble(Stream& stream, double value) {
  WriteLittleEndian<8>(stream, std::bit_cast<std::uint64_t>(value));
}

}  // namespace platform
