/*
 * Holds the escaping of text for output to fixed answers. PrintableText takes raw text and doubles
 * its backslashes, so an escape it wrote cannot be confused with the same characters in the text;
 * PrintableMessage takes whole messages that may already hold such text and leaves backslashes as
 * they are. They also cut at different lengths, 256 and 4096 bytes.
 */
#include "zorvan-map/platform/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(PrintableText, EscapesWhatCouldForgeLinesOrDriveTheTerminalAndCutsLongTexts) {
  // The limit counts bytes as shown, the remainder counts bytes of the text. "A" and 127 two-byte
  // letters make 255 bytes and one more letter would pass 256, so 401 - 255 = 146 are left; 64
  // escapes of four bytes fill 256 and leave 36. Some literals are split because a \x escape takes
  // in every hex digit that follows, such as the 31 after \x9b.
  const struct {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"ordinary", "TZRWall", "TZRWall"},
      {"empty", "", ""},
      {"newline", "X\nbackup.zrm: ok\n", "X\\nbackup.zrm: ok\\n"},
      {"tab and carriage return", "a\tb\rc", "a\\tb\\rc"},
      {"title and clear screen", "\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {"nul and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"C1 control as UTF-8",
       "\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},
      {"backslash", "a\\x1b", "a\\\\x1b"},
      {"right-to-left override",
       "rtl\xe2\x80\xae"
       "evil.zrm",
       "rtl\\xe2\\x80\\xaeevil.zrm"},
      {"isolates and marks",
       "\xe2\x81\xa6"
       "a\xe2\x81\xa9\xe2\x80\x8f\xd8\x9c",
       "\\xe2\\x81\\xa6a\\xe2\\x81\\xa9\\xe2\\x80\\x8f\\xd8\\x9c"},
      {"other punctuation stays",
       "a\xe2\x80\x94"
       "b\xe2\x80\xa6",
       "a\xe2\x80\x94"
       "b\xe2\x80\xa6"},
      {"stray continuation byte", "a\x80z", "a\\x80z"},
      {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"cut inside a character", "ok\xd0", "ok\\xd0"},
      {"Cyrillic and emoji stay", "Стена \xf0\x9f\x98\x80 \xc2\xa0",
       "Стена \xf0\x9f\x98\x80 \xc2\xa0"},
      {"long", std::string(300, 'A'), std::string(256, 'A') + "… (44 more bytes)"},
      {"long, cut between characters", "A" + Repeat("Ж", 200),
       "A" + Repeat("Ж", 127) + "… (146 more bytes)"},
      {"long, cut between escapes", std::string(100, '\x01'),
       Repeat("\\x01", 64) + "… (36 more bytes)"},
      {"exactly the limit", std::string(256, 'B'), std::string(256, 'B')},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::PrintableText(c.text), c.shown) << c.what;
}

TEST(PrintableMessage, KeepsBackslashesOfTextsAlreadyEscaped) {
  // The quoted part arrives with its newline and backslash already escaped; doubling again would
  // show four backslashes before the Z.
  const std::string quoted = platform::PrintableText("X\nY\\Z");
  EXPECT_EQ(platform::PrintableMessage("Class " + quoted + " not found"),
            "Class X\\nY\\\\Z not found");
  EXPECT_EQ(platform::PrintableMessage("Cannot open file \"a\nb\x1b\". No such file"),
            "Cannot open file \"a\\nb\\x1b\". No such file");
  EXPECT_EQ(platform::PrintableMessage(std::string(5000, 'm')),
            std::string(4096, 'm') + "… (904 more bytes)");
}

}  // namespace
