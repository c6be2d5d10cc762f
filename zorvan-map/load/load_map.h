#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/error.h"

namespace zorvan {

// Loading a map failed. The message is the one zrmtool prints after its own
// name: the file, then the reason, which says where reading stopped: "reading
// stopped at byte N of S" in a map file, "JSON line L, column C" in text that
// is not JSON, the JSON path of a value that cannot be built. The error that
// made it is nested in it (std::rethrow_if_nested), a MapFileError with its
// offset for instance.
class LoadError : public platform::Error {
 public:
  LoadError(const std::string& file, const std::string& reason);

  const std::string& File() const { return file_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

// Reads a map file (.zrm) or the JSON text `zrmtool dump` writes into a new
// map, told apart by the first byte: JSON text begins with "{", a blank or a
// byte order mark, a map record with the length of its class name. First it
// registers the library's classes, which records create by name, once for the
// whole process however many threads load at the same time. Maps loaded on
// different threads share nothing; a map and its objects are used by one
// thread at a time. LoadError for whatever fails: a file that cannot be read,
// a record or text that is not a map, memory running out.
std::unique_ptr<TZRMap> LoadMap(const std::string& path);

// The same for a map file's bytes or JSON text held in memory (a game's
// packed assets); `name` stands for the file in errors.
std::unique_ptr<TZRMap> LoadMapBytes(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace zorvan
