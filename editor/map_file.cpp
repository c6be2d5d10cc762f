/*
 * Reads a map file's bytes into memory and lets a new map unserialize itself from them, or hands a
 * map's record to an atomic write.
 */
#include "editor/map_file.h"

#include <exception>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_stream.h"
#include "platform/memory_stream.h"

namespace editor {
namespace {

platform::FileError CannotRead(const std::string& path, const std::string& reason) {
  return platform::FileError("Cannot read file \"" + path + "\". " + reason);
}

}  // namespace

std::unique_ptr<TZRMap> ReadMapFile(const std::string& path) {
  platform::MemoryStream stream(platform::ReadFileBytes(path));
  auto map = std::make_unique<TZRMap>();
  try {
    map->Unserialize(stream);
  } catch (const std::exception& error) {
    throw CannotRead(path, error.what());
  }
  // A record that runs past the end need not make Unserialize throw, so the stream is asked before
  // the map goes out.
  if (stream.ReadPastEnd()) throw CannotRead(path, platform::StreamReadError().what());
  return map;
}

void WriteMapFile(const std::string& path, const TZRMap& map) {
  platform::WriteFileAtomically(path, [&map](platform::Stream& stream) { map.Serialize(stream); });
}

}  // namespace editor
