#include "tools/json_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "platform/printable_text.h"

namespace json {
namespace {

// The text, byte by byte, for the library's parser; counts the bytes read, so
// an error found between two events can say where it is.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, std::size_t* read) : at_(at), read_(read) {}

  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    ++*read_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  std::size_t* read_;
};

// The member names of one object: a short list while the object is small, a
// hash set once it is not, so an object of any size is checked in linear time.
class MemberNames {
 public:
  // False when the name is there already.
  bool Insert(const std::string& name) {
    if (!many_.empty()) return many_.insert(name).second;
    for (const std::string& known : few_) {
      if (known == name) return false;
    }
    if (few_.size() < kFew) {
      few_.push_back(name);
      return true;
    }
    many_.insert(few_.begin(), few_.end());
    return many_.insert(name).second;
  }

  // Keeps the storage for the next object at this depth.
  void Clear() {
    few_.clear();
    many_.clear();
  }

 private:
  static constexpr std::size_t kFew = 16;
  std::vector<std::string> few_;
  std::unordered_set<std::string> many_;
};

// "JSON line L, column C" of the byte at `index` (one past the end for the
// end of the text); columns count bytes.
std::string Where(std::string_view text, std::size_t index) {
  const std::string_view before = text.substr(0, index);
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  const std::size_t newline = before.rfind('\n');
  const std::size_t column =
      newline == std::string_view::npos ? before.size() + 1 : before.size() - newline;
  return "JSON line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the member name whose closing quote is at `closing_quote` begins: the
// nearest quote before it that no odd run of backslashes escapes.
std::size_t NameStart(std::string_view text, std::size_t closing_quote) {
  for (std::size_t i = closing_quote; i-- > 0;) {
    if (text[i] != '"') continue;
    std::size_t backslashes = 0;
    while (backslashes < i && text[i - 1 - backslashes] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return i;
  }
  return 0;
}

// The library's account of an error without its own prefix and position,
// with the text it quotes from the document made printable.
std::string Description(const nlohmann::json::exception& error, const std::string& last_token) {
  std::string what = error.what();
  // "[json.exception.parse_error.101] parse error at line 1, column 2: ..."
  if (const std::size_t end = what.find("] "); end != std::string::npos) what.erase(0, end + 2);
  if (what.starts_with("parse error")) {
    if (const std::size_t colon = what.find(": "); colon != std::string::npos) {
      what.erase(0, colon + 2);
    }
  }
  if (!last_token.empty()) {
    const std::string quoted = "'" + last_token + "'";
    if (const std::size_t at = what.find(quoted); at != std::string::npos) {
      // JSON source: its backslashes are its own escapes.
      what.replace(at, quoted.size(),
                   "'" +
                       platform::PrintableText(last_token, platform::kShownTextBytes,
                                               platform::Backslash::kKept) +
                       "'");
    }
  }
  return platform::PrintableMessage(what);
}

// Turns the library's events into the handler's, adding the checks JSON
// itself leaves open.
class Events final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Events(std::string_view text, const std::size_t& read, Handler& handler)
      : text_(text), read_(read), handler_(handler) {}

  bool null() override {
    handler_.Null();
    return true;
  }
  bool boolean(bool value) override {
    handler_.Boolean(value);
    return true;
  }
  bool number_integer(number_integer_t value) override { return WholeNumber(value); }
  bool number_unsigned(number_unsigned_t value) override { return WholeNumber(value); }
  bool number_float(number_float_t, const string_t& text) override {
    handler_.Number(text);
    return true;
  }
  bool string(string_t& text) override {
    handler_.String(std::move(text));
    return true;
  }
  // JSON text holds no binary values.
  bool binary(binary_t&) override { return true; }

  bool start_object(std::size_t) override {
    Open();
    if (names_.size() == objects_) names_.emplace_back();
    names_[objects_++].Clear();
    handler_.StartObject();
    return true;
  }
  bool key(string_t& name) override {
    if (!names_[objects_ - 1].Insert(name)) {
      // The closing quote of the name is the last byte read.
      throw ParseError(Where(text_, NameStart(text_, read_ - 1)) + ": member \"" +
                       platform::PrintableText(name) + "\" appears twice");
    }
    handler_.Key(std::move(name));
    return true;
  }
  bool end_object() override {
    --depth_;
    --objects_;
    handler_.EndObject();
    return true;
  }
  bool start_array(std::size_t) override {
    Open();
    handler_.StartArray();
    return true;
  }
  bool end_array() override {
    --depth_;
    handler_.EndArray();
    return true;
  }

  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::json::exception& error) override {
    // The position counts the byte at which reading stopped.
    throw ParseError(Where(text_, position == 0 ? 0 : position - 1) + ": " +
                     Description(error, last_token));
  }

 private:
  template <class Whole>
  bool WholeNumber(Whole value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    handler_.Number(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    return true;
  }

  // The bracket just read is the last byte read.
  void Open() {
    if (depth_ == kMaxDepth) {
      throw ParseError(Where(text_, read_ - 1) + ": nested deeper than " +
                       std::to_string(kMaxDepth) + " levels");
    }
    ++depth_;
  }

  std::string_view text_;
  const std::size_t& read_;
  Handler& handler_;
  int depth_ = 0;
  // Names per open object, kept for reuse by the next object at that depth.
  std::vector<MemberNames> names_;
  std::size_t objects_ = 0;
};

}  // namespace

void Read(std::string_view text, Handler& handler) {
  std::size_t read = 0;
  Events events(text, read, handler);
  nlohmann::json::sax_parse(CountingIterator(text.data(), &read),
                            CountingIterator(text.data() + text.size(), &read), &events);
}

}  // namespace json
