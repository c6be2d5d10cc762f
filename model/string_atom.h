#pragma once

#include <string>
#include <string_view>

#include "platform/stream.h"

// The string atom: an int32 length n, then the n bytes as held, no terminator.
void WriteString(std::string_view text, platform::Stream& stream);
// A length of 0 or less reads as the empty text. A length the stream cannot
// hold, or a stream that ends inside the length, fails with StreamReadError
// before anything is allocated.
std::string ReadString(platform::Stream& stream);
