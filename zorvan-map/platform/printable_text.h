#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// How much of a text from outside is shown, in bytes of its shown form.
inline constexpr std::size_t kShownTextBytes = 256;
inline constexpr std::size_t kShownMessageBytes = 4096;

// Whether a backslash is shown doubled, so that an escape in the shown text
// cannot be told from the same characters in the original, or kept, for text
// whose backslashes are escapes already (quoted texts, JSON source).
enum class Backslash { kDoubled, kKept };

// A text taken from a file or the command line, as it may be shown in a
// message or on a terminal: control characters (C0, DEL, and C1 as UTF-8), the
// marks that turn the direction of text around (U+202E and its kind) and
// bytes that are not well-formed UTF-8 become \xNN (\n, \t and \r for
// those), so the text can neither break a line nor drive the terminal; past
// `limit` bytes it is cut on a character boundary, with "…" and the number of
// bytes left out. Ordinary text, Cyrillic included, stays as it is.
std::string PrintableText(std::string_view text, std::size_t limit = kShownTextBytes,
                          Backslash backslash = Backslash::kDoubled);

// A whole message whose quoted texts are printable already: the same escapes
// with backslashes kept, so those texts are not escaped twice, cut past
// kShownMessageBytes.
std::string PrintableMessage(std::string_view message);

}  // namespace platform
