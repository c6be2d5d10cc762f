#include "platform/error.h"

namespace platform {

ClassNotFoundError::ClassNotFoundError(const std::string& name)
    : Error("Class " + name + " not found") {}

ListIndexError::ListIndexError(long long index)
    : Error("List index out of bounds (" + std::to_string(index) + ")") {}

FileError FileError::CannotOpen(const std::string& path, const std::string& reason) {
  return FileError("Cannot open file \"" + path + "\". " + reason);
}

FileError FileError::CannotCreate(const std::string& path, const std::string& reason) {
  return FileError("Cannot create file \"" + path + "\". " + reason);
}

FileError FileError::TooLarge(const std::string& path, long long limit) {
  return FileError("Cannot read file \"" + path + "\". It holds more than " +
                   std::to_string(limit) + " bytes, the most that is read");
}

NestingError::NestingError(int limit)
    : Error("Records are nested deeper than " + std::to_string(limit) + " levels") {}

}  // namespace platform
