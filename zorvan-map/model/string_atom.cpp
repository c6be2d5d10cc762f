/*
 * Reads and writes length-prefixed strings. The readers all go through ReadStringView, which lends
 * bytes from the stream's window where it can and otherwise fills the caller's buffer; ReadString
 * then copies the view, while the comparison only looks at it.
 */
#include "zorvan-map/model/string_atom.h"

#include <cstdint>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/stream_atoms.h"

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
  // Checked before the resize, so that a damaged length cannot ask for a huge buffer.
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
  // Least significant byte first: a length of 300 becomes 2C 01 00 00.
  std::string bytes{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8 & 0xFF),
                    static_cast<char>(length >> 16 & 0xFF), static_cast<char>(length >> 24)};
  bytes.append(text);
  return bytes;
}

std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

bool string_atom_detail::ReadAndCompare(platform::Stream& stream, std::string_view expected) {
  // Has to outlive the comparison, as the view may point into it.
  std::string room;
  return ReadStringView(stream, room) == expected;
}
