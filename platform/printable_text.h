#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// How much of a text from outside is shown, in bytes of its shown form.
inline constexpr std::size_t kShownTextBytes = 256;
inline constexpr std::size_t kShownMessageBytes = 4096;

// A text taken from a file or the command line, as it may be shown in a
// message or on a terminal: control characters (C0, DEL, and C1 as UTF-8) and
// bytes that are not well-formed UTF-8 become \xNN (\n, \t, \r and \\ for
// those), so the text can neither break a line nor drive the terminal; past
// kShownTextBytes it is cut on a character boundary, with "…" and the number
// of bytes left out. Ordinary text, Cyrillic included, stays as it is.
std::string PrintableText(std::string_view text);

// A whole message whose quoted texts are already printable: the same escapes,
// except that a backslash stays as it is, so those texts are not escaped
// twice; cut past kShownMessageBytes.
std::string PrintableMessage(std::string_view message);

}  // namespace platform
