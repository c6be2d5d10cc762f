#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/save_result.h"
#include "zorvan-map/platform/stream.h"

// Reading a map file failed: the model's own message, then the byte at which
// reading stopped and the file's size, -1 when the stream did not know it yet.
// A record the file cuts short where the model read on regardless says so
// after the message.
class MapFileError : public platform::Error {
 public:
  MapFileError(const std::string& model_message, std::int64_t offset, std::int64_t size,
               bool cut_short = false);

  const std::string& ModelMessage() const { return model_message_; }
  std::int64_t Offset() const { return offset_; }
  std::int64_t Size() const { return size_; }
  bool CutShort() const { return cut_short_; }

 private:
  std::string model_message_;
  std::int64_t offset_;
  std::int64_t size_;
  bool cut_short_;
};

// Reads one whole map record into a new map, which makes and owns its axes
// system. A record the stream cuts short fails even where the model kept field
// values silently; bytes after the record are ignored. Memory running out is
// a MapFileError too.
std::unique_ptr<TZRMap> ReadMap(platform::Stream& stream);
// Reads the bytes where they are, without a copy.
std::unique_ptr<TZRMap> ReadMapBytes(std::span<const std::uint8_t> bytes);
// FileError when the file cannot be read, MapFileError when its map cannot.
// The file is read through a small buffer, never held whole.
std::unique_ptr<TZRMap> ReadMapFile(const std::string& path);

// Replaces the file whole or not at all, or says in its result that it had
// to write it in place (see platform::SaveResult); FileError naming the file
// otherwise.
platform::SaveResult WriteMapFile(const TZRMap& map, const std::string& path);
