/*
 * Checks the JSON parser against a document it must accept and texts it must refuse, then the
 * functions that write doubles and strings. Parsing yields a tree of values, walked with Find and
 * Items, while a refusal arrives as a ParseError whose message holds a line and column. The tests
 * share no state.
 */
#include "tools/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Json, ParsesDocumentsKeepingNumberText) {
  const json::Value value = json::Parse(
      R"( {"a": [1, -2.50, 3e2, true, false, null], "b": {"c": "x\"\u00e9\ud83d\ude00\n"}} )");
  const json::Value* a = value.Find("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Items().size(), 6u);
  EXPECT_EQ(a->Items()[1].Text(), "-2.50");
  EXPECT_EQ(a->Items()[2].Text(), "3e2");
  EXPECT_TRUE(a->Items()[3].Bool());
  EXPECT_TRUE(a->Items()[5].IsNull());
  EXPECT_EQ(value.Find("b")->Find("c")->Text(), "x\"\xC3\xA9\xF0\x9F\x98\x80\n");
  EXPECT_EQ(value.Find("z"), nullptr);
}

TEST(Json, RefusesMalformedTextSayingWhere) {
  // Lines and columns count from 1. In {"a": 1,} the closing brace is the ninth character, hence
  // column 9. A leading zero ends a number, so 01 fails at its second digit, where '}' was due.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "JSON line 1, column 1: unexpected end of the text"},
      {"{\"a\": 1,}", "JSON line 1, column 9: expected a member name"},
      {"[1 2]", "JSON line 1, column 4: expected ']'"},
      {"{\n  \"a\": 01}", "JSON line 2, column 9: expected '}'"},
      {"{\"a\": 1, \"a\": 2}", "JSON line 1, column 10: member \"a\" appears twice"},
      {"\"tab\there\"", "JSON line 1, column 6: control character in a string"},
      {"\"\\ud800\"", "JSON line 1, column 8: lone surrogate in a \\u escape"},
      {"-", "JSON line 1, column 2: malformed number"},
      {"1.", "JSON line 1, column 3: malformed number"},
      {"nul", "JSON line 1, column 1: unknown literal"},
      {"[] []", "JSON line 1, column 4: unexpected text after the document"},
  };
  for (const auto& c : cases) {
    try {
      json::Parse(c.text);
      ADD_FAILURE() << c.text << " parsed";
    } catch (const json::ParseError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(Json, NestingIsBounded) {
  EXPECT_NO_THROW(json::Parse(std::string(63, '[') + std::string(63, ']')));
  // Input this deep must end in a ParseError, not in an exhausted stack.
  EXPECT_THROW(json::Parse(std::string(100000, '[')), json::ParseError);
}

TEST(Json, DoublesAreShortestRoundTripWithAFraction) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1.0, "1.0"},
      {-1.0, "-1.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {0.1, "0.1"},
      {1.2000000000000002, "1.2000000000000002"},
      {1e300, "1e+300"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
      {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
  };
  // A whole number gains ".0" but one with an exponent does not. NaN and the infinities become
  // quoted strings because JSON has no number for them.
  for (const auto& c : cases) EXPECT_EQ(json::FormatDouble(c.value), c.text);
}

TEST(Json, QuotesWhatJsonRequires) {
  EXPECT_EQ(json::Quote("a\"b\\c\x01"), "\"a\\\"b\\\\c\\u0001\"");
}

}  // namespace
