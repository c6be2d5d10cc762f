#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Base of every failure the runtime and the model report. The message is UTF-8
// and is shown to the user as it stands.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The name comes from a file: it is shown escaped and cut (see PrintableText).
class ClassNotFoundError : public Error {
 public:
  explicit ClassNotFoundError(std::string_view name);
};

// A checked read met the end of the data.
class StreamReadError : public Error {
 public:
  StreamReadError() : Error("Stream read error") {}
};

// A checked write could not write every byte.
class StreamWriteError : public Error {
 public:
  StreamWriteError() : Error("Stream write error") {}
};

// A reference list was asked for an index it does not hold.
class ListIndexError : public Error {
 public:
  explicit ListIndexError(long long index);
};

// Raised by an operation that a class declares but does not implement.
class AbstractError : public Error {
 public:
  AbstractError() : Error("Abstract Error") {}
};

// A floating-point division by zero.
class FloatDivideByZeroError : public Error {
 public:
  FloatDivideByZeroError() : Error("Floating point division by zero") {}
};

// A floating-point operation whose result is not a number.
class InvalidFloatOperationError : public Error {
 public:
  InvalidFloatOperationError() : Error("Invalid floating point operation") {}
};

// A floating-point result too large for its type.
class FloatOverflowError : public Error {
 public:
  FloatOverflowError() : Error("Floating point overflow") {}
};

// A file that cannot be opened, created, written or replaced; the message names
// the file and the operating system's reason. The parts are kept apart too, so
// an interface can say the same in its own language.
class FileError : public Error {
 public:
  enum class Action { Open, Create, Read, Write, Other };

  // A failure told by the message alone.
  explicit FileError(const std::string& message);
  // "Cannot open file "path". reason" and so on; `code` is the system's error
  // number behind the reason, 0 when there is none.
  FileError(Action action, std::string path, std::string reason, int code);

  static FileError CannotOpen(const std::string& path, const std::string& reason, int code = 0);
  static FileError CannotCreate(const std::string& path, const std::string& reason, int code = 0);
  static FileError CannotRead(const std::string& path, const std::string& reason, int code = 0);
  static FileError CannotWrite(const std::string& path, const std::string& reason, int code = 0);
  // More bytes than a reader takes into memory: a read failing with EFBIG.
  static FileError TooLarge(const std::string& path, long long limit);

  Action GetAction() const { return action_; }
  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }
  int Code() const { return code_; }

 private:
  Action action_ = Action::Other;
  std::string path_;
  std::string reason_;
  int code_ = 0;
};

// Records nested deeper than a reader accepts.
class NestingError : public Error {
 public:
  explicit NestingError(int limit);
};

}  // namespace platform
