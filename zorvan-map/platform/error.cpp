/*
 * Builds the message texts of the errors that carry details. For file failures, each Cannot
 * function fixes the action and calls one constructor, which composes the sentence with
 * FileMessage and also stores its parts. TooLarge goes by way of CannotRead, so it counts as a
 * failed read.
 */
#include "zorvan-map/platform/error.h"

#include <cerrno>

#include "zorvan-map/platform/printable_text.h"

namespace platform {

ClassNotFoundError::ClassNotFoundError(std::string_view name)
    : Error("Class " + PrintableText(name) + " not found") {}

ListIndexError::ListIndexError(long long index)
    : Error("List index out of bounds (" + std::to_string(index) + ")") {}

namespace {

std::string FileMessage(FileError::Action action, const std::string& path,
                        const std::string& reason) {
  const char* verb = action == FileError::Action::Open     ? "open"
                     : action == FileError::Action::Create ? "create"
                     : action == FileError::Action::Read   ? "read"
                                                           : "write";
  return std::string("Cannot ") + verb + " file \"" + path + "\". " + reason;
}

}  // namespace

// The text serves as both message and reason; action, path and code keep their defaults: Other,
// empty and 0.
FileError::FileError(const std::string& message) : Error(message), reason_(message) {}

// The base is built first, so FileMessage sees path and reason before they are moved into the
// members.
FileError::FileError(Action action, std::string path, std::string reason, int code)
    : Error(FileMessage(action, path, reason)),
      action_(action),
      path_(std::move(path)),
      reason_(std::move(reason)),
      code_(code) {}

FileError FileError::CannotOpen(const std::string& path, const std::string& reason, int code) {
  return FileError(Action::Open, path, reason, code);
}

FileError FileError::CannotCreate(const std::string& path, const std::string& reason, int code) {
  return FileError(Action::Create, path, reason, code);
}

FileError FileError::CannotRead(const std::string& path, const std::string& reason, int code) {
  return FileError(Action::Read, path, reason, code);
}

FileError FileError::CannotWrite(const std::string& path, const std::string& reason, int code) {
  return FileError(Action::Write, path, reason, code);
}

// A limit of 100 on file "a" gives: Cannot read file "a". It holds more than 100 bytes, the most
// that is read.
FileError FileError::TooLarge(const std::string& path, long long limit) {
  return CannotRead(
      path, "It holds more than " + std::to_string(limit) + " bytes, the most that is read", EFBIG);
}

NestingError::NestingError(int limit)
    : Error("Records are nested deeper than " + std::to_string(limit) + " levels") {}

}  // namespace platform
