#include "zorvan-map/platform/printable_text.h"

namespace platform {
namespace {

// The length of the well-formed UTF-8 sequence that `text` starts with; 0 when
// it starts with none.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// The marks that turn the direction of the text around them: shown raw, they
// make "evil\u202emrz.zrm" read as another name.
bool IsDirectionMark(std::string_view sequence) {
  const auto byte = [sequence](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
  if (sequence.size() == 2) return byte(0) == 0xD8 && byte(1) == 0x9C;  // U+061C
  if (sequence.size() != 3 || byte(0) != 0xE2) return false;
  if (byte(1) == 0x80) {
    return byte(2) == 0x8E || byte(2) == 0x8F ||  // U+200E, U+200F
           (byte(2) >= 0xAA && byte(2) <= 0xAE);  // U+202A to U+202E
  }
  return byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9;  // U+2066 to U+2069
}

bool IsControl(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return lead < 0x20 || lead == 0x7F;
  // C1, U+0080 to U+009F.
  if (lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0) return true;
  return IsDirectionMark(sequence);
}

// Appends how one byte that must not be shown raw is written.
void AppendEscape(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789abcdef";
  switch (byte) {
    case '\n':
      out += "\\n";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\r':
      out += "\\r";
      break;
    default:
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
  }
}

}  // namespace

std::string PrintableText(std::string_view text, std::size_t limit, Backslash backslash) {
  std::string out;
  std::size_t i = 0;
  std::string piece;
  while (i < text.size()) {
    const std::size_t length = SequenceLength(text.substr(i));
    const std::string_view sequence = text.substr(i, length == 0 ? 1 : length);
    piece.clear();
    if (length == 0 || IsControl(sequence)) {
      for (const char c : sequence) AppendEscape(piece, static_cast<unsigned char>(c));
    } else if (backslash == Backslash::kDoubled && sequence == "\\") {
      piece = "\\\\";
    } else {
      piece = sequence;
    }
    if (out.size() + piece.size() > limit) break;
    out += piece;
    i += sequence.size();
  }
  if (i < text.size()) out += "… (" + std::to_string(text.size() - i) + " more bytes)";
  return out;
}

std::string PrintableMessage(std::string_view message) {
  return PrintableText(message, kShownMessageBytes, Backslash::kKept);
}

}  // namespace platform
