#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "zorvan-map/platform/same_bytes.h"
#include "zorvan-map/platform/stream.h"

// The string atom: an int32 length n, then the n bytes as held, no terminator.
void WriteString(std::string_view text, platform::Stream& stream);
// A length of 0 or less reads as the empty text. A length the stream cannot
// hold, or a stream that ends inside the length, fails with StreamReadError
// before anything is allocated.
std::string ReadString(platform::Stream& stream);
// The same, seen where the stream holds it when it can, else copied into
// `room`; valid until the next read from the stream.
std::string_view ReadStringView(platform::Stream& stream, std::string& room);
namespace string_atom_detail {
// ReadStringEquals wherever and however the stream holds the string.
bool ReadAndCompare(platform::Stream& stream, std::string_view expected);
}  // namespace string_atom_detail
// Reads a string as ReadString does, with the same failures, and answers
// whether it is `expected`, without making a string of it. The string
// expected, as nearly every one read is, is recognised at a glance where
// the read window holds it.
inline bool ReadStringEquals(platform::Stream& stream, std::string_view expected) {
  const std::size_t atom = 4 + expected.size();
  const std::uint8_t* next = stream.PeekWindow(atom);
  if (next != nullptr &&
      (next[0] | next[1] << 8 | next[2] << 16 | static_cast<std::uint32_t>(next[3]) << 24) ==
          expected.size() &&
      platform::SameBytes(next + 4, expected.data(), expected.size())) {
    stream.TakeFromWindow(atom);
    return true;
  }
  return string_atom_detail::ReadAndCompare(stream, expected);
}
// The bytes WriteString writes for the text, for recognising them at once
// where a stream holds them (platform::Stream::SkipIfNext).
std::string StringAtomBytes(std::string_view text);
std::span<const std::uint8_t> AsBytes(const std::string& bytes);
std::span<const std::uint8_t> AsBytes(const std::string&& bytes) = delete;
