/*
 * Parses JSON text into a tree of values, and writes strings and doubles as JSON. The parser goes
 * through the text once by recursive descent: Any looks at the next character and picks the method
 * for that kind of value, and objects and arrays call Any again for what they hold. These methods
 * share one position, which each leaves just after what it has read. An error throws ParseError,
 * so no partial tree is returned.
 */
#include "tools/json.h"

#include <charconv>
#include <cmath>

namespace json {
namespace {

// This bounds the recursion, and so the stack that a document can use. The outermost value has
// depth 0, so 64 nested arrays are accepted if the innermost is empty, but a value inside that one
// would be at depth 64 and fails. The error message in Any repeats the number.
constexpr int kMaxDepth = 64;

// Holds only a view of the text, which must outlive the parser. One parser reads one document,
// since the position is never set back to the start.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Value Document() {
    SkipSpace();
    Value value = Any(0);
    SkipSpace();
    if (pos_ != text_.size()) Fail("unexpected text after the document");
    return value;
  }

 private:
  // Line and column are counted from the start only when an error occurs, so normal parsing does
  // not track them. The column counts bytes, so a character of two bytes in UTF-8 moves it by two.
  [[noreturn]] void Fail(const std::string& what) const {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw ParseError("JSON line " + std::to_string(line) + ", column " + std::to_string(column) +
                     ": " + what);
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The '\0' given at the end matches no character that the grammar accepts, so callers can test
  // the next character without checking for the end first.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
      ++pos_;
    }
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++pos_;
  }

  void Word(std::string_view word) {
    // At the end of the text substr gives a shorter piece, so "tru" fails here. For "truex" the
    // word matches, and the "x" is refused by whatever reads on.
    if (text_.substr(pos_, word.size()) != word) Fail("unknown literal");
    pos_ += word.size();
  }

  Value Any(int depth) {
    if (depth >= kMaxDepth) Fail("nested deeper than 64 levels");
    switch (Peek()) {
      case '{':
        return ObjectValue(depth);
      case '[':
        return ArrayValue(depth);
      case '"':
        return Value::String(StringText());
      case 't':
        Word("true");
        return Value::Boolean(true);
      case 'f':
        Word("false");
        return Value::Boolean(false);
      case 'n':
        Word("null");
        return Value::Null();
      default:
        if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return NumberValue();
        Fail(AtEnd() ? "unexpected end of the text" : "unexpected character");
    }
  }

  Value ObjectValue(int depth) {
    Expect('{');
    std::vector<std::pair<std::string, Value>> members;
    SkipSpace();
    if (Peek() == '}') {
      ++pos_;
      return Value::Object(std::move(members));
    }
    for (;;) {
      SkipSpace();
      if (Peek() != '"') Fail("expected a member name");
      const std::size_t key_start = pos_;
      std::string key = StringText();
      // Each new name is compared with all earlier ones in the object, so the time grows with the
      // square of the member count.
      for (const auto& member : members) {
        if (member.first == key) {
          // Moving back makes the error point at the opening quote of the repeated name instead of
          // the text after it.
          pos_ = key_start;
          Fail("member \"" + key + "\" appears twice");
        }
      }
      SkipSpace();
      Expect(':');
      SkipSpace();
      Value value = Any(depth + 1);
      members.emplace_back(std::move(key), std::move(value));
      SkipSpace();
      if (Peek() == ',') {
        ++pos_;
        continue;
      }
      Expect('}');
      return Value::Object(std::move(members));
    }
  }

  Value ArrayValue(int depth) {
    Expect('[');
    std::vector<Value> items;
    SkipSpace();
    if (Peek() == ']') {
      ++pos_;
      return Value::Array(std::move(items));
    }
    for (;;) {
      SkipSpace();
      items.push_back(Any(depth + 1));
      SkipSpace();
      if (Peek() == ',') {
        ++pos_;
        // A value has to follow the comma, so "[1,]" fails in Any at the "]".
        continue;
      }
      Expect(']');
      return Value::Array(std::move(items));
    }
  }

  Value NumberValue() {
    const std::size_t start = pos_;
    if (Peek() == '-') ++pos_;
    // A leading zero ends the integer part. In "01" the number is "0", and the "1" then fails as
    // unexpected text.
    if (Peek() == '0') {
      ++pos_;
    } else if (Peek() >= '1' && Peek() <= '9') {
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    } else {
      Fail("malformed number");
    }
    if (Peek() == '.') {
      ++pos_;
      if (!(Peek() >= '0' && Peek() <= '9')) Fail("malformed number");
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!(Peek() >= '0' && Peek() <= '9')) Fail("malformed number");
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    }
    // The number is kept as it was written, so no digits are lost here and converting it is left
    // to whoever uses the value.
    return Value::Number(std::string(text_.substr(start, pos_ - start)));
  }

  unsigned Hex4() {
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = Peek();
      unsigned digit;
      if (c >= '0' && c <= '9') {
        digit = static_cast<unsigned>(c - '0');
      } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
        digit = static_cast<unsigned>((c | 0x20) - 'a' + 10);
      } else {
        Fail("malformed \\u escape");
      }
      code = code * 16 + digit;
      ++pos_;
    }
    return code;
  }

  // Writes a code point as one to four bytes, the first giving the length and the rest carrying
  // six bits each. For example, 0x20AC takes the three-byte branch and becomes E2 82 AC.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string StringText() {
    Expect('"');
    std::string out;
    for (;;) {
      if (AtEnd()) Fail("unterminated string");
      const char c = text_[pos_++];
      if (c == '"') return out;
      // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
      // refused as control characters. They are copied unchanged instead.
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = Peek();
      ++pos_;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned code = Hex4();
          if (code >= 0xD800 && code <= 0xDBFF) {
            if (Peek() != '\\') Fail("lone surrogate in a \\u escape");
            ++pos_;
            Expect('u');
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("lone surrogate in a \\u escape");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code <= 0xDFFF) {
            Fail("lone surrogate in a \\u escape");
          }
          AppendUtf8(out, code);
          break;
        }
        default:
          // The position has already passed the character, so it steps back for the error to point
          // at it. A text that ends after the backslash comes here too.
          --pos_;
          Fail("unknown escape");
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

// Searches the members in order and answers null when the name is not there. The pointer leads
// into this value, so it must not be used after the value is gone.
const Value* Value::Find(std::string_view key) const {
  for (const auto& member : members_) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

Value Value::Boolean(bool value) {
  Value v(Kind::kBool);
  v.boolean_ = value;
  return v;
}

Value Value::Number(std::string literal) {
  Value v(Kind::kNumber);
  v.text_ = std::move(literal);
  return v;
}

Value Value::String(std::string text) {
  Value v(Kind::kString);
  v.text_ = std::move(text);
  return v;
}

Value Value::Array(std::vector<Value> items) {
  Value v(Kind::kArray);
  v.items_ = std::move(items);
  return v;
}

Value Value::Object(std::vector<std::pair<std::string, Value>> members) {
  Value v(Kind::kObject);
  v.members_ = std::move(members);
  return v;
}

Value Parse(std::string_view text) {
  return Parser(text).Document();
}

std::string Quote(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += hex[byte >> 4];
      out += hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string FormatDouble(double value) {
  // JSON has no literals for these values, so they are written as strings, with the quotes
  // included.
  if (std::isnan(value)) return "\"NaN\"";
  if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // to_chars gives the shortest text that reads back as the same double, so 3.0 comes out as "3".
  // Adding ".0" keeps it recognisable as a double, while "1e+20" is left alone.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace json
