/*
 * Feeds JSON text to the streaming reader and checks both what it reports and how it refuses.
 * Events runs the text through a byte stream into a Recorder and returns the calls as one string,
 * so order and values are compared together. Refusal takes the same path and turns a parse error
 * into its message, which the tables match to the letter, position included.
 */
#include "zorvan-map/json/json_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "zorvan-map/platform/byte_span_stream.h"

namespace {

// Writes the events as text: "{ a: [ 1 true ] } ", strings in quotes.
class Recorder : public json::Handler {
 public:
  std::string events;

  void Null() override { events += "null "; }
  void Boolean(bool value) override { events += value ? "true " : "false "; }
  // The number goes in exactly as handed over; converting it here would hide a reader that had
  // altered its digits.
  void Number(std::string_view text) override { events += std::string(text) + " "; }
  // Decoded text is not escaped again, so a quote inside it shows bare in the expected string.
  void String(std::string&& text) override { events += "\"" + text + "\" "; }
  void StartObject() override { events += "{ "; }
  void Key(std::string&& name) override { events += name + ": "; }
  void EndObject() override { events += "} "; }
  void StartArray() override { events += "[ "; }
  void EndArray() override { events += "] "; }
};

std::string Events(std::string_view text) {
  Recorder recorder;
  platform::ByteSpanStream stream(
      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  json::Read(stream, recorder);
  return recorder.events;
}

// Gives "read" when the text is accepted, so a case that should be refused fails by comparison.
// Exceptions of other types pass through.
std::string Refusal(std::string_view text) {
  try {
    Events(text);
  } catch (const json::ParseError& e) {
    return e.what();
  }
  return "read";
}

TEST(JsonReader, TellsValuesInOrderKeepingNumberText) {
  EXPECT_EQ(
      Events(
          R"( {"a": [1, -2.50, 3e2, true, false, null], "b": {"c": "x\"\u00e9\ud83d\ude00\n"}} )"),
      "{ a: [ 1 -2.50 3e2 true false null ] b: { c: \"x\"\xC3\xA9\xF0\x9F\x98\x80\n\" } } ");
  // The lowest signed and highest unsigned 64-bit values, one that fits neither type, and a
  // negative zero, whose sign an integer would drop.
  EXPECT_EQ(Events("[-9223372036854775808, 18446744073709551615, 18446744073709551616, -0.0]"),
            "[ -9223372036854775808 18446744073709551615 18446744073709551616 -0.0 ] ");
}

// Line and column are those of the byte at which reading stopped; the text
// after them is the parser's own account, with what it quotes made printable.
TEST(JsonReader, RefusesMalformedTextSayingWhere) {
  const std::string syntax = "syntax error while parsing ";
  // Columns count bytes from 1, and at the end of input they point one past the last byte: "1."
  // stops at column 3. In the 1000-letter case the quote, the letters and the escape byte, printed
  // as eight characters, make 1009; 256 are shown, which leaves 753.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "JSON line 1, column 1: " + syntax +
               "value - unexpected end of input; expected '[', '{', or a literal"},
      {"{\"a\": 1,}",
       "JSON line 1, column 9: " + syntax + "object key - unexpected '}'; expected string literal"},
      {"[1 2]",
       "JSON line 1, column 4: " + syntax + "array - unexpected number literal; expected ']'"},
      {"{\n  \"a\": 01}",
       "JSON line 2, column 9: " + syntax + "object - unexpected number literal; expected '}'"},
      {"\"tab\there\"", "JSON line 1, column 5: " + syntax +
                            "value - invalid string: control character U+0009 (HT) must be "
                            "escaped to \\u0009 or \\t; last read: '\"tab<U+0009>'"},
      {"\"\\ud800\"", "JSON line 1, column 8: " + syntax +
                          "value - invalid string: surrogate U+D800..U+DBFF must be followed by "
                          "U+DC00..U+DFFF; last read: '\"\\ud800\"'"},
      {"-", "JSON line 1, column 2: " + syntax +
                "value - invalid number; expected digit after '-'; last read: '-'"},
      {"1.", "JSON line 1, column 3: " + syntax +
                 "value - invalid number; expected digit after '.'; last read: '1.'"},
      {"nul", "JSON line 1, column 4: " + syntax + "value - invalid literal; last read: 'nul'"},
      {"[] []",
       "JSON line 1, column 4: " + syntax + "value - unexpected '['; expected end of input"},
      {"[1e400]", "JSON line 1, column 6: number overflow parsing '1e400'"},
      {"[\"\xff\"]", "JSON line 1, column 3: " + syntax +
                         "value - invalid string: ill-formed UTF-8 byte; last read: '\"\\xff'"},
      {"[\"" + std::string(1000, 'A') + "\x1b[2J",
       "JSON line 1, column 1003: " + syntax +
           "value - invalid string: control character U+001B (ESC) must be escaped to \\u001B; "
           "last read: '\"" +
           std::string(255, 'A') + "… (753 more bytes)'"},
      {"\xef\xbb\xbf[1]\n\n  x", "JSON line 3, column 3: " + syntax +
                                     "value - invalid literal; last read: '1]<U+000A><U+000A>  "
                                     "x'; expected end of input"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.message) << c.text;
}

// The column is that of the second name's opening quote.
TEST(JsonReader, RefusesAMemberNameGivenTwiceInOneObject) {
  // Left open after k0 to k999 so that a case can append one more member: the text is 10891 bytes
  // long, which puts the appended name's quote at column 10892.
  std::string many = "{";
  for (int i = 0; i < 1000; ++i) many += "\"k" + std::to_string(i) + "\": 0, ";
  const std::string at_end = "JSON line 1, column " + std::to_string(many.size() + 1) + ": ";
  // Equal names in sibling or nested objects are no repeat: in the second case only the last
  // object is refused. Its message doubles the backslash of the decoded name but leaves the quote
  // as it is.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"{\"a\": 1, \"a\": 2}", "JSON line 1, column 10: member \"a\" appears twice"},
      {"[{\"a\": 1}, {\"a\": 2, \"b\": {\"a\": 3}},\n {\"a\\\"\\\\\": 1, \"a\\\"\\\\\": 2}]",
       "JSON line 2, column 15: member \"a\"\\\\\" appears twice"},
      {"{\"\\u001b[2J\\n\": 1, \"\\u001b[2J\\n\": 2}",
       "JSON line 1, column 20: member \"\\x1b[2J\\n\" appears twice"},
      {many + "\"k17\": 1}", at_end + "member \"k17\" appears twice"},
      {many + "\"k999\": 1}", at_end + "member \"k999\" appears twice"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.message) << c.text.substr(0, 80);
  EXPECT_NO_THROW(Events(many + "\"k1000\": 1}"));
}

// The 65th opening bracket is refused as soon as it is met, so the unclosed run of 100000 also
// stops at column 65.
TEST(JsonReader, NestingIsBounded) {
  EXPECT_NO_THROW(Events(std::string(64, '[') + "1" + std::string(64, ']')));
  EXPECT_EQ(Refusal(std::string(65, '[') + std::string(65, ']')),
            "JSON line 1, column 65: nested deeper than 64 levels");
  std::string objects;
  // Each round adds five bytes, so 64 of them fill 320 columns and the brace that opens level 65
  // is at 321.
  for (int i = 0; i < 64; ++i) objects += "{\"a\":";
  EXPECT_EQ(Refusal(objects + "{}"), "JSON line 1, column 321: nested deeper than 64 levels");
  EXPECT_EQ(Refusal(std::string(100000, '[')),
            "JSON line 1, column 65: nested deeper than 64 levels");
}

}  // namespace
