/*
 * Covers objects that stand at a column and row of a map: moving them, storing them, giving them a
 * picture and repainting them. Without an owner a move just stores the value; on a map it is
 * tested against the limits and followed by one repaint. The tests observe repaints through the
 * recording image of MarkerMap, where a fill marks a repaint of the whole map. Adding a marker
 * repaints too, so the recorded calls are cleared before the step under test.
 */
#include <gtest/gtest.h>

#include "tests/map/marker.h"
#include "tests/support/bytes.h"
#include "zorvan-map/map/parts_container.h"
#include "zorvan-map/model/model_error.h"
#include "zorvan-map/platform/error.h"

namespace {

using testing_support::MarkerAt;
using testing_support::MarkerMap;
using testing_support::TZRMarker;

// The limits belong to the map, so with no owner there is nothing to test against, and 1000 or -3
// is stored unchanged.
TEST(DrawMapObject, WithoutAnOwnerAnyColumnIsTakenAsItIs) {
  TZRMarker marker;
  for (std::int32_t column : {-3, 1000, 41}) {
    marker.SetX(column);
    EXPECT_EQ(marker.X(), column);
  }
  marker.SetY(-8);
  EXPECT_EQ(marker.Y(), -8);
}

// Only the upper limit is tested, and it is inclusive: 40 passes, 41 fails, and negative values
// pass. A refused move changes neither coordinate and paints nothing, so the test has to come
// before the store and the repaint.
TEST(DrawMapObject, OnAMapMovesAreTestedAgainstTheLimitsAndRepaintOnce) {
  const struct {
    char axis;
    std::int32_t to;
    const char* error;
  } cases[] = {
      {'x', 40, nullptr},
      {'x', -5, nullptr},
      {'x', 41, "TZRWall.SetX выход за пределы карты. MaxX=40"},
      {'y', 40, nullptr},
      {'y', -1, nullptr},
      {'y', 1000, "TZRWall.SetY выход за пределы карты. MaxY=40"},
  };
  for (const auto& c : cases) {
    MarkerMap editor;
    auto& marker = static_cast<TZRMarker&>(editor.map.Add(MarkerAt(2, 3)));
    editor.image.ClearCalls();
    try {
      c.axis == 'x' ? marker.SetX(c.to) : marker.SetY(c.to);
      // Reached only if the setter did not throw, so this also fails the cases that expected an
      // error.
      EXPECT_EQ(c.error, nullptr) << c.axis << c.to;
      EXPECT_EQ(c.axis == 'x' ? marker.X() : marker.Y(), c.to);
      EXPECT_EQ(editor.image.Fills(), 1) << c.axis << c.to;
    } catch (const ModelError& e) {
      ASSERT_NE(c.error, nullptr) << e.what();
      EXPECT_STREQ(e.what(), c.error);
      EXPECT_EQ(marker.X(), 2);
      EXPECT_EQ(marker.Y(), 3);
      EXPECT_EQ(editor.image.Fills(), 0);
    }
  }
}

// The marker stands beyond the limits of 40, which Add does not test. Setting 45 again would throw
// if the limit test came before the comparison with the current value.
TEST(DrawMapObject, TheCurrentValueNeitherTestsNorRepaints) {
  MarkerMap editor;
  auto& marker = static_cast<TZRMarker&>(editor.map.Add(MarkerAt(45, 50)));
  editor.image.ClearCalls();
  marker.SetX(45);
  marker.SetY(50);
  EXPECT_TRUE(editor.image.Calls().empty());
}

// After the name, version 4 and Id 0 come only column and row. The width of 2.5 is not stored, so
// the object read back keeps the 1.0 it was made with.
TEST(LocationObject, ItsRecordIsTheHeaderThenColumnAndRow) {
  auto marker = MarkerAt(2, 3);
  marker->SetWidth(2.5);
  const auto bytes = testing_support::Written(*marker);
  EXPECT_EQ(bytes, testing_support::Hex(
                       "09 00 00 00 'TZRMarker' 04 00 00 00 00 00 00 00 02 00 00 00 03 00 00 00"));
  TZRMarker read;
  platform::MemoryStream stream(bytes);
  read.Unserialize(stream);
  EXPECT_EQ(read.X(), 2);
  EXPECT_EQ(read.Y(), 3);
  EXPECT_EQ(read.Width(), 1.0);
  EXPECT_EQ(read.GetClassCaption(), "Локационный объект");
}

// A concrete class has to override each of these calls before it can stand on a map. IsUnit is the
// exception here: it has a plain answer, false.
TEST(LocationObject, UnimplementedOperationsAreAbstract) {
  TZRLocationObject plain;
  platform::RecordingImage image(10, 10);
  TZRAxesSystem axes;
  TZRVector movement(2);
  EXPECT_THROW(plain.SetX(1), platform::AbstractError);
  EXPECT_THROW(plain.SetY(1), platform::AbstractError);
  EXPECT_THROW(plain.Draw(image, 30, axes), platform::AbstractError);
  EXPECT_THROW(plain.HitTest(0, 0, 1, 1), platform::AbstractError);
  EXPECT_FALSE(plain.IsUnit());
}

TEST(DrawMapObject, SetBitmapCopiesTheHolderAndRepaintsOnAMap) {
  MarkerMap editor;
  auto& marker = static_cast<TZRMarker&>(editor.map.Add(MarkerAt(1, 1)));
  editor.image.ClearCalls();
  // Assigning the marker's own holder is recognised and changes nothing; taken as a normal
  // assignment it would repaint and set HasPicture.
  marker.SetBitmap(marker.Bitmap());
  EXPECT_TRUE(editor.image.Calls().empty());
  EXPECT_FALSE(marker.Bitmap().HasPicture());

  auto source = std::make_unique<TZRBitmap>();
  source->SetFileName("door.bmp");
  source->SetDescription("door");
  source->SetEmbedded(true);
  marker.SetBitmap(*source);
  // Destroying the source before the checks proves that the marker holds a copy. HasPicture
  // becomes true although the source never set it, the host is still the marker, and all the
  // copied fields together cause one repaint.
  source.reset();
  EXPECT_EQ(editor.image.Fills(), 1);
  EXPECT_TRUE(marker.Bitmap().HasPicture());
  EXPECT_EQ(marker.Bitmap().Host(), &marker);
  EXPECT_EQ(marker.Bitmap().FileName(), "door.bmp");
  EXPECT_EQ(marker.Bitmap().Description(), "door");
  EXPECT_TRUE(marker.Bitmap().Embedded());
}

TEST(PartsContainer, RedrawOwnerPaintsOnlyTheOwningObjectWithoutAFill) {
  MarkerMap editor;
  editor.map.Add(MarkerAt(1, 1));
  auto& owner = static_cast<TZRMarker&>(editor.map.Add(MarkerAt(2, 3)));
  TZRPartsContainer parts;
  // Three states give nothing to paint: no owner, a marker that is on no map, and a container that
  // is not a located object. Each call must simply return.
  parts.RedrawOwner();
  TZRMarker free_marker;
  parts.SetOwner(&free_marker);
  parts.RedrawOwner();
  TZRContainer not_located;
  parts.SetOwner(&not_located);
  parts.RedrawOwner();
  editor.image.ClearCalls();
  EXPECT_TRUE(editor.image.Calls().empty());

  parts.SetOwner(&owner);
  parts.RedrawOwner();
  // Only the owner is drawn, at x = 2 * 30 = 60 and y = 401 - 3 * 30 = 311. The marker at 1, 1 is
  // not drawn and there is no fill.
  EXPECT_EQ(editor.image.Calls(), std::vector<std::string>{"MoveTo(60, 311)"});
}

}  // namespace
