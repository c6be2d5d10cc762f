#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zorvan-map/platform/memory_stream.h"

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// Bytes from a hex table such as "06 00 00 00"; `'text'` inserts the bytes of
// a text as they stand, so records read like the tables they come from.
inline Bytes Hex(std::string_view table) {
  Bytes bytes;
  auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  for (std::size_t i = 0; i < table.size();) {
    const char c = table[i];
    if (c == '\'') {
      const std::size_t end = table.find('\'', i + 1);
      bytes.insert(bytes.end(), table.begin() + static_cast<long>(i) + 1,
                   table.begin() + static_cast<long>(end));
      i = end + 1;
    } else if (std::isxdigit(static_cast<unsigned char>(c))) {
      bytes.push_back(static_cast<std::uint8_t>(digit(c) * 16 + digit(table[i + 1])));
      i += 2;
    } else {
      ++i;
    }
  }
  return bytes;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A hex dump for readable failure messages.
inline std::string Dump(const Bytes& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0) text += ' ';
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

// The record an object writes.
template <class T>
Bytes Written(const T& object) {
  platform::MemoryStream stream;
  object.Serialize(stream);
  return stream.Bytes();
}

}  // namespace testing_support
