/*
 * Builds the bytes of a map holding a plain unit between two walls, then checks what becomes of
 * the unit when they are read back and when the map is repainted. A plain unit can be stored and
 * read but not drawn, so the repaint ends in an error. Each test asks for the bytes anew and so
 * starts from the same map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/walls/walls_fixture.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/walls/wall.h"

namespace {

using walls_testing::EditorMap;
using walls_testing::MakeUnit;
using walls_testing::MakeWall;

// A map file with a wall, a plain unit and another wall, as a game wrote it.
testing_support::Bytes FileWithAPlainUnit() {
  // The map is given the address of these axes, so they are declared before it and outlive it.
  TZRAxesSystem axes;
  axes.SetOriginY(401);
  axes.SetScaleX(1.0);
  axes.SetScaleY(-1.0);
  TZRMap written;
  written.SetAxesSystem(&axes);
  written.SetLocationSize(30);
  written.Add(MakeWall(2, 3, {sideLeft}));
  auto unit = MakeUnit(4.5, 1.25, 1.0, 1.0);
  unit->SetVelocityX(0.5);
  written.Add(std::move(unit));
  written.Add(MakeWall(0, 0, {sideTop}));
  return testing_support::Written(written);
}

TEST(MapWithUnits, UnitsAreReadFromAMapFile) {
  EditorMap editor;
  platform::MemoryStream stream(FileWithAPlainUnit());
  TZRMap map;
  map.Unserialize(stream);
  ASSERT_EQ(map.Count(), 3);
  ASSERT_TRUE(map.GetItem(1)->IsUnit());
  const auto& unit = static_cast<const TZRUnit&>(*map.GetItem(1));
  EXPECT_EQ(std::string(unit.ClassName()), "TZRUnit");
  EXPECT_EQ(unit.Id(), 4);
  EXPECT_EQ(unit.PositionX(), 4.5);
  EXPECT_EQ(unit.PositionY(), 1.25);
  EXPECT_EQ(unit.VelocityX(), 0.5);
}

TEST(MapWithUnits, APlainUnitStopsTheRepaintAfterTheObjectsBeforeIt) {
  EditorMap editor;
  platform::MemoryStream stream(FileWithAPlainUnit());
  editor.map.Unserialize(stream);
  try {
    editor.map.Redraw();
    ADD_FAILURE() << "a plain unit was drawn";
  } catch (const platform::AbstractError& e) {
    EXPECT_STREQ(e.what(), "Abstract Error");
  }
  // The wall at (2, 3) is drawn before the error: x = 2 * 30 = 60, y from 401 - 3 * 30 = 311 to
  // 401 - 4 * 30 = 281. The wall at (0, 0) comes after the unit and leaves no calls.
  EXPECT_EQ(editor.image.Calls(), (std::vector<std::string>{"FillRect(0, 0, 841, 401)",
                                                            "MoveTo(60, 311)", "LineTo(60, 281)"}));
}

}  // namespace
