/*
 * Builds the messages of errors that carry a name, index, path or limit, so a throw site passes
 * just the value. A file's path is quoted and followed by the reason, while a class name goes
 * through PrintableText first.
 */
#include "platform/error.h"

#include "platform/printable_text.h"

namespace platform {

ClassNotFoundError::ClassNotFoundError(std::string_view name)
    : Error("Class " + PrintableText(name) + " not found") {}

ListIndexError::ListIndexError(long long index)
    : Error("List index out of bounds (" + std::to_string(index) + ")") {}

FileError FileError::CannotOpen(const std::string& path, const std::string& reason) {
  return FileError("Cannot open file \"" + path + "\". " + reason);
}

FileError FileError::CannotCreate(const std::string& path, const std::string& reason) {
  return FileError("Cannot create file \"" + path + "\". " + reason);
}

NestingError::NestingError(int limit)
    : Error("Records are nested deeper than " + std::to_string(limit) + " levels") {}

}  // namespace platform
