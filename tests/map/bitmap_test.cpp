/*
 * Checks how a bitmap is read from and written to a stream, and how a picture holder stores one or
 * two of them. A BMP states its own size, so pictures can follow each other in a stream without
 * separators, and the end of the stream counts as an empty picture. The holder tests rest on that:
 * the holder writes a head, then its picture, then the file picture if it is embedded. The small
 * byte builders supply the expected records, with different colour bytes to tell pictures apart.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/bytes.h"
#include "zorvan-map/model/picture_holder.h"
#include "zorvan-map/platform/bitmap.h"
#include "zorvan-map/platform/error.h"

namespace {

using testing_support::Bytes;
using testing_support::Concat;
using testing_support::Hex;

// A 2 x 2 24-bit BMP with the given colour byte in its pixels: 14 + 40 + 16 bytes.
Bytes TinyBmp(std::uint8_t colour) {
  // The size field 0x46 = 70 covers the whole file, and the pixels start at 0x36 = 54, right after
  // the two headers. Tests below patch single bytes by index: 2 is the low byte of the size, 14
  // the low byte of the info header's length.
  Bytes bmp =
      Hex("'BM' 46 00 00 00 00 00 00 00 36 00 00 00"
          "28 00 00 00 02 00 00 00 02 00 00 00 01 00 18 00 00 00 00 00 10 00 00 00"
          "13 0B 00 00 13 0B 00 00 00 00 00 00 00 00 00 00");
  // Two pixels of three bytes make 6, and BMP rows are padded to a multiple of four, hence the two
  // zeros. Two rows of 8 give the 16 image bytes that the header states.
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 6; ++i) bmp.push_back(colour);
    bmp.insert(bmp.end(), {0, 0});
  }
  return bmp;
}

// The two extra bytes stand for data that follows the picture. They must still be unread
// afterwards, so the reader has to stop at the stated size of 70 and not at the end of the stream.
TEST(Bitmap, ReadsOnePictureByItsHeadersAndWritesItBackByteForByte) {
  platform::MemoryStream stream(Concat({TinyBmp(0x7F), Hex("AA BB")}));
  platform::Bitmap bitmap;
  bitmap.LoadFromStream(stream);
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(stream.Remaining(), 2);
  platform::MemoryStream out;
  bitmap.SaveToStream(out);
  EXPECT_EQ(out.Bytes(), TinyBmp(0x7F));
}

// Empty input is no error. The holder relies on this, since it writes nothing for a missing
// picture at the end of its record.
TEST(Bitmap, NoBytesLeftReadsAsAnEmptyPictureWhichWritesNothing) {
  platform::MemoryStream empty;
  platform::Bitmap bitmap;
  bitmap.LoadFromStream(empty);
  EXPECT_TRUE(bitmap.Empty());
  platform::MemoryStream out;
  bitmap.SaveToStream(out);
  EXPECT_EQ(out.Size(), 0);
}

// A BMP of the size with no pixel rows, followed by two bytes of what comes next.
Bytes PicturelessBmpAndMore(const char* width_and_height) {
  // The caller's text must give exactly 8 bytes, width then height, each low byte first. The size
  // and the pixel offset are both 0x36 = 54, so the picture ends with its headers and AA BB lies
  // outside it.
  return Hex(std::string("'BM' 36 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00 ") +
             width_and_height +
             "01 00 18 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
             "AA BB");
}

// Even without pixels the headers must be consumed, or the next item in the stream would be read
// from the wrong place. FD FF FF FF is a height of -3, the top-down form. The core header is 12
// bytes long, so that file is 14 + 12 = 26 = 0x1A bytes.
TEST(Bitmap, APictureWithoutPixelsReadsWholeAsAnEmptyPictureWhichWritesNothing) {
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"0 x 0", PicturelessBmpAndMore("00 00 00 00 00 00 00 00")},
      {"3 x 0", PicturelessBmpAndMore("03 00 00 00 00 00 00 00")},
      {"0 x 3", PicturelessBmpAndMore("00 00 00 00 03 00 00 00")},
      {"0 x 3 top-down", PicturelessBmpAndMore("00 00 00 00 FD FF FF FF")},
      {"0 x 0 core header", Hex("'BM' 1A 00 00 00 00 00 00 00 1A 00 00 00"
                                "0C 00 00 00 00 00 00 00 01 00 18 00 AA BB")},
  };
  for (const auto& c : cases) {
    platform::MemoryStream stream(c.bytes);
    platform::Bitmap bitmap;
    // Loading a real picture first shows that a pictureless one replaces it; on a fresh bitmap
    // Empty would hold anyway.
    platform::MemoryStream tiny(TinyBmp(1));
    bitmap.LoadFromStream(tiny);
    bitmap.LoadFromStream(stream);
    EXPECT_TRUE(bitmap.Empty()) << c.what;
    EXPECT_EQ(stream.Remaining(), 2) << c.what;
    platform::MemoryStream out;
    bitmap.SaveToStream(out);
    EXPECT_EQ(out.Size(), 0) << c.what;
  }
}

// Contradictory headers and missing bytes give different messages. A stated size of 0x10 = 16
// cannot hold the headers, and 7 is no known info header length, so both are invalid. The cut
// picture states 70 bytes but has 60, and 0x7FFFFFFF reaches far past the stream, so both end as
// read errors. The bitmap stays empty in each case.
TEST(Bitmap, RefusesBytesThatAreNotABmpAndPicturesCutShort) {
  Bytes cut = TinyBmp(1);
  cut.resize(60);
  Bytes tiny_size = TinyBmp(1);
  tiny_size[2] = 0x10;
  Bytes bad_header = TinyBmp(1);
  bad_header[14] = 0x07;
  const struct {
    const char* what;
    Bytes bytes;
    std::string message;
  } cases[] = {
      {"no BM", Hex("'XY' 46 00 00 00"), "Bitmap image is not valid"},
      {"size below the headers", tiny_size, "Bitmap image is not valid"},
      {"unknown info header", bad_header, "Bitmap image is not valid"},
      {"cut picture", cut, "Stream read error"},
      {"size beyond the stream", Hex("'BM' FF FF FF 7F 00 00 00 00"), "Stream read error"},
  };
  for (const auto& c : cases) {
    platform::MemoryStream stream(c.bytes);
    platform::Bitmap bitmap;
    try {
      bitmap.LoadFromStream(stream);
      ADD_FAILURE() << c.what << ": read";
    } catch (const platform::Error& e) {
      EXPECT_EQ(e.what(), c.message) << c.what;
    }
    EXPECT_TRUE(bitmap.Empty()) << c.what;
  }
}

// Builds what precedes the pictures: class name, version 4 and Id 0, a has-picture byte, the file
// name with its 4-byte length, and the embedded byte. The arguments are hex text, so file_name
// must include its own length.
Bytes HolderHead(const char* has_picture, const char* file_name, const char* embedded) {
  return Hex(std::string("09 00 00 00 'TZRBitmap' 04 00 00 00 00 00 00 00 ") + has_picture + " " +
             file_name + " " + embedded);
}

// Both pictures are loaded from the start, yet the second is written only once Embedded is set.
// After reading back, the embedded flag lets GetFilePicture answer the stored picture although a
// file name is set too.
TEST(PictureHolder, WritesOnePictureOrTwoWhenEmbedded) {
  TZRBitmap holder;
  holder.SetHasPicture(true);
  holder.SetFileName("a.bmp");
  platform::MemoryStream picture(TinyBmp(1));
  holder.Picture().LoadFromStream(picture);
  platform::MemoryStream file_picture(TinyBmp(2));
  holder.FilePicture().LoadFromStream(file_picture);

  const Bytes plain = Concat({HolderHead("01", "05 00 00 00 'a.bmp'", "00"), TinyBmp(1)});
  platform::MemoryStream out;
  holder.SerializeBitmap(out);
  EXPECT_EQ(out.Bytes(), plain);

  holder.SetEmbedded(true);
  const Bytes embedded =
      Concat({HolderHead("01", "05 00 00 00 'a.bmp'", "01"), TinyBmp(1), TinyBmp(2)});
  platform::MemoryStream out2;
  holder.SerializeBitmap(out2);
  EXPECT_EQ(out2.Bytes(), embedded);

  TZRBitmap read;
  platform::MemoryStream in(embedded);
  read.UnserializeBitmap(in);
  EXPECT_TRUE(read.HasPicture());
  EXPECT_TRUE(read.Embedded());
  EXPECT_EQ(read.FileName(), "a.bmp");
  EXPECT_EQ(read.Picture().Bytes(), TinyBmp(1));
  EXPECT_EQ(read.GetFilePicture().Bytes(), TinyBmp(2));
}

Bytes PicturelessBmp() {
  // Drops the AA BB tail, leaving the 54 bytes of headers that the holder writes in place of an
  // empty first picture.
  Bytes bmp = PicturelessBmpAndMore("00 00 00 00 00 00 00 00");
  bmp.resize(bmp.size() - 2);
  return bmp;
}

// Position alone tells the two pictures apart. If the first is empty and an embedded second
// follows, a 54-byte BMP without pixels must hold its place; otherwise the reader would take the
// second for the first. No filler is needed when nothing follows, because the end of the stream
// already reads as empty.
TEST(PictureHolder, EachPictureReadsBackInItsPlace) {
  const struct {
    const char* what;
    bool embedded;
    Bytes picture;
    Bytes file_picture;
    Bytes pictures_written;
  } cases[] = {
      {"not embedded", false, TinyBmp(1), TinyBmp(2), TinyBmp(1)},
      {"not embedded, no picture", false, {}, TinyBmp(2), {}},
      {"embedded", true, TinyBmp(1), TinyBmp(2), Concat({TinyBmp(1), TinyBmp(2)})},
      {"embedded, no file picture", true, TinyBmp(1), {}, TinyBmp(1)},
      {"embedded, no pictures", true, {}, {}, {}},
      {"embedded, only the file picture",
       true,
       {},
       TinyBmp(2),
       Concat({PicturelessBmp(), TinyBmp(2)})},
      {"embedded, a picture without pixels", true, PicturelessBmp(), TinyBmp(2),
       Concat({PicturelessBmp(), TinyBmp(2)})},
      {"not embedded, a picture without pixels", false, PicturelessBmp(), {}, {}},
  };
  for (const auto& c : cases) {
    TZRBitmap holder;
    holder.SetEmbedded(c.embedded);
    platform::MemoryStream picture(c.picture);
    holder.Picture().LoadFromStream(picture);
    platform::MemoryStream file_picture(c.file_picture);
    holder.FilePicture().LoadFromStream(file_picture);
    platform::MemoryStream out;
    holder.SerializeBitmap(out);
    // The has-picture byte stays 00 even where a picture was loaded: the flag is set on its own
    // and is not derived from the bytes.
    EXPECT_EQ(out.Bytes(), Concat({HolderHead("00", "00 00 00 00", c.embedded ? "01" : "00"),
                                   c.pictures_written}))
        << c.what;

    TZRBitmap read;
    platform::MemoryStream in(out.Bytes());
    read.UnserializeBitmap(in);
    EXPECT_EQ(in.Remaining(), 0) << c.what;
    EXPECT_EQ(read.Embedded(), c.embedded) << c.what;
    EXPECT_EQ(read.Picture().Bytes(), holder.Picture().Bytes()) << c.what;
    // Without embedding the file picture is not in the record, so the reader ends up with an empty
    // one even though the writer held TinyBmp(2).
    EXPECT_EQ(read.FilePicture().Bytes(), c.embedded ? holder.FilePicture().Bytes() : Bytes{})
        << c.what;
  }
}

// The picture fields travel only through SerializeBitmap and UnserializeBitmap. The general
// Serialize stops after name, version and Id, so even the has-picture flag set here is absent.
TEST(PictureHolder, ThroughSerializeItWritesTheHeaderAlone) {
  TZRBitmap holder;
  holder.SetHasPicture(true);
  EXPECT_EQ(testing_support::Written(holder),
            Hex("09 00 00 00 'TZRBitmap' 04 00 00 00 00 00 00 00"));
  EXPECT_THROW(holder.GetClassCaption(), platform::AbstractError);
}

// A file replaces the current picture only if the holder is not embedded and the name leads to a
// readable file. An empty name, a missing file and a directory all leave TinyBmp(3) in place
// without an error.
TEST(PictureHolder, GetFilePictureLoadsTheNamedFileUnlessEmbedded) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zr-holder-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "wall.bmp").string();
  const Bytes on_disk = TinyBmp(9);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // any holder opens the file.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(on_disk.data()), static_cast<long>(on_disk.size()));

  const struct {
    std::string file_name;
    bool embedded;
    Bytes expected;
  } cases[] = {
      {"", false, TinyBmp(3)},
      {(dir / "missing.bmp").string(), false, TinyBmp(3)},
      {dir.string(), false, TinyBmp(3)},
      {file, true, TinyBmp(3)},
      {file, false, on_disk},
  };
  for (const auto& c : cases) {
    TZRBitmap holder;
    platform::MemoryStream current(TinyBmp(3));
    holder.FilePicture().LoadFromStream(current);
    holder.SetFileName(c.file_name);
    holder.SetEmbedded(c.embedded);
    EXPECT_EQ(holder.GetFilePicture().Bytes(), c.expected) << c.file_name << " " << c.embedded;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
