#include "zorvan-map/map/map_file.h"

#include <new>

#include "zorvan-map/platform/atomic_file.h"
#include "zorvan-map/platform/byte_span_stream.h"
#include "zorvan-map/platform/file_read_stream.h"
#include "zorvan-map/platform/file_stream.h"

namespace {

// A size not known yet is left out: the input was not read to its end.
std::string Where(std::int64_t offset, std::int64_t size) {
  return " (reading stopped at byte " + std::to_string(offset) +
         (size >= 0 ? " of " + std::to_string(size) : "") + ")";
}

}  // namespace

MapFileError::MapFileError(const std::string& model_message, std::int64_t offset, std::int64_t size,
                           bool cut_short)
    : platform::Error(model_message + (cut_short ? ": the file is cut short" : "") +
                      Where(offset, size)),
      model_message_(model_message),
      offset_(offset),
      size_(size),
      cut_short_(cut_short) {}

std::unique_ptr<TZRMap> ReadMap(platform::Stream& stream) {
  auto map = std::make_unique<TZRMap>();
  try {
    map->Unserialize(stream);
  } catch (const platform::FileError&) {
    // The file itself failed, not the map in it.
    throw;
  } catch (const platform::Error& e) {
    throw MapFileError(e.what(), stream.Position(), stream.Size());
  } catch (const std::bad_alloc&) {
    // What was read so far goes first, to leave room for the message.
    map.reset();
    throw MapFileError("Not enough memory to hold the map", stream.Position(), stream.Size());
  }
  if (stream.ReadPastEnd()) {
    throw MapFileError(platform::StreamReadError().what(), stream.Position(), stream.Size(), true);
  }
  return map;
}

std::unique_ptr<TZRMap> ReadMapBytes(std::span<const std::uint8_t> bytes) {
  platform::ByteSpanStream stream(bytes);
  return ReadMap(stream);
}

std::unique_ptr<TZRMap> ReadMapFile(const std::string& path) {
  platform::FileReadStream stream(path);
  return ReadMap(stream);
}

platform::SaveResult WriteMapFile(const TZRMap& map, const std::string& path) {
  return platform::WriteFileAtomically(path,
                                       [&map](platform::Stream& stream) { map.Serialize(stream); });
}
