#include "zorvan-map/load/load_map.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>

#include "zorvan-map/json/map_from_json.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/byte_span_stream.h"
#include "zorvan-map/platform/file_read_stream.h"
#include "zorvan-map/platform/file_stream.h"
#include "zorvan-map/platform/printable_text.h"
#include "zorvan-map/walls/registration.h"

namespace zorvan {
namespace {

void RegisterClassesOnce() {
  static std::once_flag registered;
  std::call_once(registered, RegisterZorvanClasses);
}

// A map record begins with the length of its class name, a small number, so
// its first byte is none of these; JSON text may begin with no other byte.
bool IsJsonStart(std::uint8_t first) {
  return first == '{' || first == ' ' || first == '\t' || first == '\n' || first == '\r' ||
         first == 0xEF;
}

// Whether the file's first byte begins JSON text; it is read where it lies,
// so that the file is then read from its start. An empty file is no JSON.
bool StartsAsJson(const std::string& path) {
  std::int64_t size = 0;
  const platform::UniqueFd fd = platform::OpenRegularFile(path, size);
  std::uint8_t first = 0;
  ssize_t got;
  do {
    got = ::pread(fd.Get(), &first, 1, 0);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    const int code = errno;
    throw platform::FileError::CannotRead(path, std::strerror(code), code);
  }
  return got == 1 && IsJsonStart(first);
}

template <class Read>
std::unique_ptr<TZRMap> Load(const std::string& name, Read read) {
  try {
    RegisterClassesOnce();
    return read();
  } catch (const std::exception& e) {
    std::throw_with_nested(LoadError(name, e.what()));
  }
}

}  // namespace

LoadError::LoadError(const std::string& file, const std::string& reason)
    : platform::Error(platform::PrintableText(file) + ": " + platform::PrintableMessage(reason)),
      file_(file),
      reason_(reason) {}

std::unique_ptr<TZRMap> LoadMap(const std::string& path) {
  return Load(path, [&path] {
    if (!StartsAsJson(path)) return ReadMapFile(path);
    platform::FileReadStream text(path);
    return MapFromJson(text);
  });
}

std::unique_ptr<TZRMap> LoadMapBytes(std::span<const std::uint8_t> bytes, const std::string& name) {
  return Load(name, [bytes] {
    if (bytes.empty() || !IsJsonStart(bytes.front())) return ReadMapBytes(bytes);
    platform::ByteSpanStream text(bytes);
    return MapFromJson(text);
  });
}

}  // namespace zorvan
