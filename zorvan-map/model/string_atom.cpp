#include "zorvan-map/model/string_atom.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/same_bytes.h"
#include "zorvan-map/platform/stream_atoms.h"

namespace {

// The length an atom's first four bytes give.
std::uint32_t LengthOf(const std::uint8_t* atom) {
  return atom[0] | atom[1] << 8 | atom[2] << 16 | static_cast<std::uint32_t>(atom[3]) << 24;
}

}  // namespace

void WriteString(std::string_view text, platform::Stream& stream) {
  platform::WriteInt32(stream, static_cast<std::int32_t>(text.size()));
  stream.WriteBuffer(text.data(), text.size());
}

std::string ReadString(platform::Stream& stream) {
  std::string room;
  return std::string(ReadStringView(stream, room));
}

std::string_view ReadStringView(platform::Stream& stream, std::string& room) {
  const std::int32_t length = platform::ReadInt32Checked(stream);
  if (length <= 0) return {};
  if (!stream.Holds(length)) throw platform::StreamReadError();
  const auto size = static_cast<std::size_t>(length);
  if (const std::uint8_t* bytes = stream.TakeFromWindow(size)) {
    return {reinterpret_cast<const char*>(bytes), size};
  }
  room.resize(size);
  stream.ReadBuffer(room.data(), size);
  return room;
}

std::string StringAtomBytes(std::string_view text) {
  const auto length = static_cast<std::uint32_t>(text.size());
  std::string bytes{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8 & 0xFF),
                    static_cast<char>(length >> 16 & 0xFF), static_cast<char>(length >> 24)};
  bytes.append(text);
  return bytes;
}

std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// The string expected, as nearly every one read is, is recognised at a
// glance where the read window holds it. Any other is compared where it
// stands; class names are short, and a plain loop beats a call to memcmp.
bool ReadStringEquals(platform::Stream& stream, std::string_view expected) {
  const std::size_t expected_atom = 4 + expected.size();
  if (const std::uint8_t* next = stream.PeekWindow(expected_atom);
      next != nullptr && LengthOf(next) == expected.size() &&
      platform::SameBytes(next + 4, expected.data(), expected.size())) {
    stream.TakeFromWindow(expected_atom);
    return true;
  }
  const std::int32_t length = platform::ReadInt32Checked(stream);
  if (length <= 0) return expected.empty();
  if (!stream.Holds(length)) throw platform::StreamReadError();
  const auto size = static_cast<std::size_t>(length);
  const auto equal = [&expected, size](const auto* text) {
    if (size != expected.size()) return false;
    for (std::size_t i = 0; i < size; ++i) {
      if (static_cast<char>(text[i]) != expected[i]) return false;
    }
    return true;
  };
  if (const std::uint8_t* bytes = stream.TakeFromWindow(size)) return equal(bytes);
  std::string room(size, '\0');
  stream.ReadBuffer(room.data(), size);
  return equal(room.data());
}
