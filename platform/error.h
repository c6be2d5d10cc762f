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

class StreamReadError : public Error {
 public:
  StreamReadError() : Error("Stream read error") {}
};

class StreamWriteError : public Error {
 public:
  StreamWriteError() : Error("Stream write error") {}
};

class ListIndexError : public Error {
 public:
  explicit ListIndexError(long long index);
};

// Raised by an operation that a class declares but does not implement.
class AbstractError : public Error {
 public:
  AbstractError() : Error("Abstract Error") {}
};

class FloatDivideByZeroError : public Error {
 public:
  FloatDivideByZeroError() : Error("Floating point division by zero") {}
};

class InvalidFloatOperationError : public Error {
 public:
  InvalidFloatOperationError() : Error("Invalid floating point operation") {}
};

class FloatOverflowError : public Error {
 public:
  FloatOverflowError() : Error("Floating point overflow") {}
};

// A file that cannot be opened, created, written or replaced; the message names
// the file and the operating system's reason.
class FileError : public Error {
 public:
  using Error::Error;
  static FileError CannotOpen(const std::string& path, const std::string& reason);
  static FileError CannotCreate(const std::string& path, const std::string& reason);
};

// Records nested deeper than a reader accepts.
class NestingError : public Error {
 public:
  explicit NestingError(int limit);
};

}  // namespace platform
