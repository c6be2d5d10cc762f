#pragma once

#include <string>
#include <string_view>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/stream.h"

namespace json {

// Text that is not JSON, or JSON this reader refuses; the message says where.
class ParseError : public platform::Error {
 public:
  using platform::Error::Error;
};

// Arrays and objects nested deeper than this are refused.
inline constexpr int kMaxDepth = 64;

// What a document holds, told in document order while it is read. The member
// names of one object are distinct.
class Handler {
 public:
  virtual ~Handler() = default;

  virtual void Null() = 0;
  virtual void Boolean(bool value) = 0;
  // The number as text, so integers and doubles are converted exactly by
  // whoever knows which one a field holds: a whole number that fits 64 bits in
  // decimal, any other number as it was written.
  virtual void Number(std::string_view text) = 0;
  // The string decoded to UTF-8.
  virtual void String(std::string&& text) = 0;
  virtual void StartObject() = 0;
  virtual void Key(std::string&& name) = 0;
  virtual void EndObject() = 0;
  virtual void StartArray() = 0;
  virtual void EndArray() = 0;
};

// Reads one JSON document (RFC 8259, UTF-8) from the stream to its end and
// tells the handler what it holds as it goes, so nothing but the handler's
// own data is kept and text that is not JSON is refused as soon as it is
// read. Time is linear in the text. ParseError with line and column (of the
// byte at which reading stopped) for text that is not JSON (a NUL byte
// included, wherever it stands, and anything after the document), for a
// member name that appears twice in one object and for arrays and objects
// nested deeper than kMaxDepth; what the handler or the stream throws passes
// through.
void Read(platform::Stream& stream, Handler& handler);

}  // namespace json
