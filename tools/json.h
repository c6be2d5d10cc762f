#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/error.h"

namespace json {

// Text that is not JSON; the message says where.
class ParseError : public platform::Error {
 public:
  using platform::Error::Error;
};

// A parsed JSON value. Numbers keep their text, so integers and doubles are
// converted exactly by whoever knows which one a field holds.
class Value {
 public:
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::kNull; }
  bool Bool() const { return boolean_; }
  // The number's literal text, or the string's content.
  const std::string& Text() const { return text_; }
  const std::vector<Value>& Items() const { return items_; }
  const std::vector<std::pair<std::string, Value>>& Members() const { return members_; }
  // The member named `key`, or nullptr.
  const Value* Find(std::string_view key) const;

  static Value Null() { return Value(Kind::kNull); }
  static Value Boolean(bool value);
  static Value Number(std::string literal);
  static Value String(std::string text);
  static Value Array(std::vector<Value> items);
  static Value Object(std::vector<std::pair<std::string, Value>> members);

 private:
  explicit Value(Kind kind) : kind_(kind) {}

  Kind kind_;
  bool boolean_ = false;
  std::string text_;
  std::vector<Value> items_;
  std::vector<std::pair<std::string, Value>> members_;
};

// Parses one JSON document (RFC 8259; nesting limited to 64 levels).
// ParseError with line and column otherwise.
Value Parse(std::string_view text);

// A JSON string literal, quotes included, with the escapes JSON requires.
std::string Quote(std::string_view text);
// The shortest text that reads back to the same double, always with a
// fraction or an exponent ("1.0", "0.5", "1e+300"); non-finite values as the
// strings "NaN", "Infinity" and "-Infinity".
std::string FormatDouble(double value);

}  // namespace json
