#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zorvan-map/platform/stream.h"

namespace platform {

// A picture in the BMP file format, kept as the bytes it was read as and
// written back byte for byte. An empty bitmap has no bytes; a picture without
// pixels (no width or no height) is an empty bitmap.
class Bitmap {
 public:
  bool Empty() const { return bytes_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  // Reads one BMP, as long as its file header says; one without pixels reads
  // as an empty bitmap. No bytes left: an empty bitmap. "Bitmap image is not
  // valid" for bytes that do not begin a BMP, StreamReadError for one the
  // stream cuts short (found before allocating).
  void LoadFromStream(Stream& stream);
  // Writes the BMP's bytes; nothing for an empty bitmap.
  void SaveToStream(Stream& stream) const;
  // Writes the BMP's bytes; for an empty bitmap a BMP without pixels, which
  // reads back as empty where nothing would let the next picture be read in
  // its place.
  void SaveToStreamKeepingPlace(Stream& stream) const;
  // Loads a regular file; FileError otherwise.
  void LoadFromFile(const std::string& path);

 private:
  std::vector<std::uint8_t> bytes_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
