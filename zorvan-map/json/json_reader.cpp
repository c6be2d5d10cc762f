#include "zorvan-map/json/json_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "zorvan-map/platform/printable_text.h"

namespace json {
namespace {

// The text, read from the stream as the library's parser asks for it, with
// what a message needs to say where something is: the line and column of the
// last bytes read, and where the last string began. JSON allows a NUL byte
// only inside a string, where the parser names it; anywhere else the parser
// would take it for the end of the text, so it is handed over as U+0001,
// which the parser refuses just as well, and the message names it again.
class Source {
 public:
  static constexpr char kNulStandIn = '\x01';

  explicit Source(platform::Stream& stream) : stream_(stream) {}

  bool AtEnd() {
    if (!pending_ && !ended_) {
      if (stream_.Read(&next_, 1) == 1) {
        pending_ = true;
      } else {
        ended_ = true;
      }
    }
    return !pending_;
  }
  char Next() {
    AtEnd();
    return next_ == '\0' && !in_string_ ? kNulStandIn : next_;
  }
  void Advance() {
    if (AtEnd()) return;
    pending_ = false;
    last_line_ = next_line_;
    last_line_start_ = next_line_start_;
    if (next_ == '\n') {
      ++next_line_;
      next_line_start_ = read_ + 1;
    }
    if (in_string_) {
      if (escaped_) {
        escaped_ = false;
      } else if (next_ == '\\') {
        escaped_ = true;
      } else if (next_ == '"') {
        in_string_ = false;
      }
    } else if (next_ == '"') {
      in_string_ = true;
      string_start_ = read_;
    } else if (next_ == '\0') {
      stand_in_at_ = read_;
    }
    ++read_;
  }

  // How many bytes were handed over.
  std::size_t Read() const { return read_; }
  // Where the last string read began: its opening quote.
  std::size_t StringStart() const { return string_start_; }
  // Whether the byte at `index` is a NUL handed over as U+0001.
  bool StandInAt(std::size_t index) const { return stand_in_at_ == index; }

  // "JSON line L, column C" of the byte at `index`, which lies on the line of
  // the last byte read or after it (one past the last for the end of the
  // text); columns count bytes.
  std::string Where(std::size_t index) const {
    const bool next_line = index >= next_line_start_;
    const std::size_t line = next_line ? next_line_ : last_line_;
    const std::size_t start = next_line ? next_line_start_ : std::min(last_line_start_, index);
    return "JSON line " + std::to_string(line) + ", column " + std::to_string(index - start + 1);
  }

 private:
  platform::Stream& stream_;
  char next_ = 0;
  bool pending_ = false;
  bool ended_ = false;
  std::size_t read_ = 0;
  // The lines of the last byte read and of the byte after it, and where each
  // begins.
  std::size_t last_line_ = 1;
  std::size_t last_line_start_ = 0;
  std::size_t next_line_ = 1;
  std::size_t next_line_start_ = 0;
  bool in_string_ = false;
  bool escaped_ = false;
  std::size_t string_start_ = 0;
  std::size_t stand_in_at_ = SIZE_MAX;
};

// The source as the library's parser reads it: an input iterator, equal to
// the end once the source has no byte left.
class SourceIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  explicit SourceIterator(Source* source = nullptr) : source_(source) {}

  char operator*() const { return source_->Next(); }
  SourceIterator& operator++() {
    source_->Advance();
    return *this;
  }
  SourceIterator operator++(int) {
    SourceIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const SourceIterator& other) const { return AtEnd() == other.AtEnd(); }

 private:
  bool AtEnd() const { return source_ == nullptr || source_->AtEnd(); }

  Source* source_;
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

// The library's account of an error without its own prefix and position,
// with the text it quotes from the document, `last_token`, shown as
// `shown_token` made printable.
std::string Description(const nlohmann::json::exception& error, const std::string& last_token,
                        const std::string& shown_token) {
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
                       platform::PrintableText(shown_token, platform::kShownTextBytes,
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
  Events(const Source& source, Handler& handler) : source_(source), handler_(handler) {}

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
      throw ParseError(source_.Where(source_.StringStart()) + ": member \"" +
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
    const std::size_t stopped = position == 0 ? 0 : position - 1;
    std::string shown = last_token;
    const std::string stand_in = "<U+0001>";
    if (source_.StandInAt(stopped) && shown.ends_with(stand_in)) {
      shown.replace(shown.size() - stand_in.size(), stand_in.size(), "<U+0000>");
    }
    throw ParseError(source_.Where(stopped) + ": " + Description(error, last_token, shown));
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
      throw ParseError(source_.Where(source_.Read() - 1) + ": nested deeper than " +
                       std::to_string(kMaxDepth) + " levels");
    }
    ++depth_;
  }

  const Source& source_;
  Handler& handler_;
  int depth_ = 0;
  // Names per open object, kept for reuse by the next object at that depth.
  std::vector<MemberNames> names_;
  std::size_t objects_ = 0;
};

}  // namespace

void Read(platform::Stream& stream, Handler& handler) {
  Source source(stream);
  Events events(source, handler);
  nlohmann::json::sax_parse(SourceIterator(&source), SourceIterator(), &events);
}

}  // namespace json
