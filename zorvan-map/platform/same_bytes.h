#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

namespace same_bytes_detail {

template <class Word>
Word Load(const unsigned char* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The first and the last sizeof(Word) bytes, which overlap or meet.
template <class Word>
bool SameEnds(const unsigned char* a, const unsigned char* b, std::size_t count) {
  const std::size_t last = count - sizeof(Word);
  return ((Load<Word>(a) ^ Load<Word>(b)) | (Load<Word>(a + last) ^ Load<Word>(b + last))) == 0;
}

}  // namespace same_bytes_detail

// Whether the `count` bytes at `a` and at `b` are the same. The short runs a
// record is checked against (class names, the atoms of tags) are compared
// with two loads of each side rather than a call.
inline bool SameBytes(const void* a, const void* b, std::size_t count) {
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  if (count >= 8 && count <= 16) return same_bytes_detail::SameEnds<std::uint64_t>(x, y, count);
  if (count >= 4 && count < 8) return same_bytes_detail::SameEnds<std::uint32_t>(x, y, count);
  return std::memcmp(x, y, count) == 0;
}

}  // namespace platform
