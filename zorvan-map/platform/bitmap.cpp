/*
 * Reads one BMP from a stream into memory, checks its headers and takes the width and height from
 * them, leaving the pixels undecoded. Saving writes the kept bytes back. The file header's size
 * field decides how much is read, so pictures can follow one another in a stream.
 */
#include "zorvan-map/platform/bitmap.h"

#include <cstdlib>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_stream.h"
#include "zorvan-map/platform/memory_stream.h"

namespace platform {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

class InvalidBitmap : public Error {
 public:
  InvalidBitmap() : Error("Bitmap image is not valid") {}
};

std::uint32_t Little32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Little16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

void Bitmap::LoadFromStream(Stream& stream) {
  if (!stream.Holds(1)) {
    *this = Bitmap();
    return;
  }
  std::uint8_t file_header[kFileHeaderSize];
  // The two signature bytes are judged first, so that other data is refused before more of it is
  // read.
  stream.ReadBuffer(file_header, 2);
  if (file_header[0] != 'B' || file_header[1] != 'M') throw InvalidBitmap();
  stream.ReadBuffer(file_header + 2, kFileHeaderSize - 2);
  const std::uint32_t size = Little32(file_header + 2);
  // At least 26 bytes: this keeps the subtractions below from wrapping and the size fields of the
  // shorter header inside the buffer.
  if (size < kFileHeaderSize + kCoreHeaderSize) throw InvalidBitmap();
  if (!stream.Holds(static_cast<std::int64_t>(size - kFileHeaderSize))) {
    throw StreamReadError();
  }
  std::vector<std::uint8_t> bytes(size);
  std::copy(file_header, file_header + kFileHeaderSize, bytes.begin());
  stream.ReadBuffer(bytes.data() + kFileHeaderSize, size - kFileHeaderSize);

  const std::uint8_t* info = bytes.data() + kFileHeaderSize;
  const std::uint32_t info_size = Little32(info);
  int width = 0;
  int height = 0;
  // The 12-byte header holds 16-bit unsigned sizes, the longer ones 32-bit signed sizes.
  if (info_size == kCoreHeaderSize) {
    width = Little16(info + 4);
    height = Little16(info + 6);
  } else if (info_size >= kInfoHeaderSize && kFileHeaderSize + info_size <= size) {
    width = static_cast<std::int32_t>(Little32(info + 4));
    height = static_cast<std::int32_t>(Little32(info + 8));
    // INT32_MIN has no positive counterpart, so std::abs could not turn it round.
    if (width < 0 || height == INT32_MIN) throw InvalidBitmap();
    // A negative height marks rows stored top down; -32 is kept as 32.
    height = std::abs(height);
  } else {
    throw InvalidBitmap();
  }
  if (width == 0 || height == 0) {
    *this = Bitmap();
    return;
  }
  // Members change only once every check has passed, so a throw leaves the previous picture in
  // place.
  bytes_ = std::move(bytes);
  width_ = width;
  height_ = height;
}

void Bitmap::SaveToStream(Stream& stream) const {
  stream.WriteBuffer(bytes_.data(), bytes_.size());
}

void Bitmap::SaveToStreamKeepingPlace(Stream& stream) const {
  if (!Empty()) {
    SaveToStream(stream);
    return;
  }
  // The size field, 54, is the 14 and 40 header bytes together, so LoadFromStream consumes exactly
  // this record and, finding width 0, yields an empty bitmap.
  static constexpr std::uint8_t kPictureless[kFileHeaderSize + kInfoHeaderSize] = {
      'B', 'M', 54, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,      // file header: size, where pixels begin
      40,  0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 1, 0, 24,  // information header: 0 x 0, 24 bits
  };
  stream.WriteBuffer(kPictureless, sizeof kPictureless);
}

void Bitmap::LoadFromFile(const std::string& path) {
  MemoryStream stream(ReadFileBytes(path));
  LoadFromStream(stream);
}

}  // namespace platform
