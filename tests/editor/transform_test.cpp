#include <QAction>
#include <QUndoStack>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/editor/dialog_controls.h"
#include "tests/editor/selection_fixture.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

// A side set from the sides' letters: l, r, t, b.
TZRSides SidesOf(const std::string& letters) {
  std::uint8_t byte = 0;
  for (char letter : letters) {
    const std::string order = "lrtb";
    byte = static_cast<std::uint8_t>(byte | (1u << order.find(letter)));
  }
  return TZRSides::FromByte(byte);
}

struct SidesCase {
  const char* command;
  std::uint8_t wall;  // the wall's sides byte, bits beyond the four sides too
  std::string door;   // the sides of its door
  std::uint8_t wall_after;
  std::string door_after;
};

void PrintTo(const SidesCase& row, std::ostream* out) {
  *out << row.command << " " << int{row.wall} << " door " << row.door;
}

class SidesTransformTest : public SelectionTest, public testing::WithParamInterface<SidesCase> {};

// A wall's sides and the sides of the door in them turn with the selection;
// the bits beyond the four sides stay as they were.
TEST_P(SidesTransformTest, TurnsTheWallsSidesAndItsDoors) {
  const SidesCase& row = GetParam();
  std::unique_ptr<TZRWall> wall = WallAt(2, 2);
  wall->SetSides(TZRSides::FromByte(row.wall));
  auto door = std::make_unique<TZRDoor>();
  door->SetSides(SidesOf(row.door));
  wall->Parts().AddPart(std::move(door));
  window->Map().Add(std::move(wall));
  ClickAt({2, 2});
  Choose(row.command);
  const auto& turned = static_cast<const TZRWall&>(*window->Map().GetItem(0));
  EXPECT_EQ(int{turned.Sides().Byte()}, int{row.wall_after});
  EXPECT_EQ(turned.Parts().GetItem(0)->Sides(), SidesOf(row.door_after));
  EXPECT_EQ(turned.X(), 2);
  EXPECT_EQ(turned.Y(), 2);
}

INSTANTIATE_TEST_SUITE_P(Sides, SidesTransformTest,
                         testing::Values(SidesCase{"mnMirrorX", 0b0001, "l", 0b0010, "r"},
                                         SidesCase{"mnMirrorX", 0b0010, "r", 0b0001, "l"},
                                         SidesCase{"mnMirrorX", 0b0100, "t", 0b0100, "t"},
                                         SidesCase{"mnMirrorX", 0b1000, "lb", 0b1000, "rb"},
                                         SidesCase{"mnMirrorX", 0b0011, "lr", 0b0011, "lr"},
                                         SidesCase{"mnMirrorY", 0b0100, "t", 0b1000, "b"},
                                         SidesCase{"mnMirrorY", 0b1000, "b", 0b0100, "t"},
                                         SidesCase{"mnMirrorY", 0b0001, "lt", 0b0001, "lb"},
                                         SidesCase{"mnRotate", 0b0001, "l", 0b0100, "t"},
                                         SidesCase{"mnRotate", 0b0100, "t", 0b0010, "r"},
                                         SidesCase{"mnRotate", 0b0010, "r", 0b1000, "b"},
                                         SidesCase{"mnRotate", 0b1000, "b", 0b0001, "l"},
                                         SidesCase{"mnRotate", 0b0101, "lt", 0b0110, "tr"},
                                         SidesCase{"mnRotate", 0b1111, "lrtb", 0b1111, "lrtb"},
                                         SidesCase{"mnMirrorX", 0xF1, "l", 0xF2, "r"},
                                         SidesCase{"mnRotate", 0x38, "b", 0x31, "l"}));

// Where the objects of a rectangle three locations wide and two high go: a
// mirror keeps the rectangle, a quarter turn stands it on its lower left
// corner two wide and three high.
struct PlaceCase {
  const char* command;
  std::vector<Placed> after;
};

void PrintTo(const PlaceCase& row, std::ostream* out) {
  *out << row.command;
}

class PlaceTransformTest : public SelectionTest, public testing::WithParamInterface<PlaceCase> {};

const TZRSides kRight{sideRight};
const TZRSides kTop{sideTop};
const TZRSides kLeft{sideLeft};

TEST_P(PlaceTransformTest, MovesTheObjectsWithinTheirRectangle) {
  Place(window->Map(), {PlacedWall(10, 2, kLeft), PlacedWall(12, 2, kLeft),
                        PlacedWall(11, 3, kLeft), PlacedUnit(12, 3)});
  DragFrom({10, 2}, {12, 3});
  Choose(GetParam().command);
  EXPECT_EQ(PlacedOn(window->Map()), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTransformTest,
    testing::Values(PlaceCase{"mnMirrorX",
                              {PlacedWall(12, 2, kRight), PlacedWall(10, 2, kRight),
                               PlacedWall(11, 3, kRight), PlacedUnit(10, 3)}},
                    PlaceCase{"mnMirrorY",
                              {PlacedWall(10, 3, kLeft), PlacedWall(12, 3, kLeft),
                               PlacedWall(11, 2, kLeft), PlacedUnit(12, 2)}},
                    PlaceCase{"mnRotate",
                              {PlacedWall(10, 4, kTop), PlacedWall(10, 2, kTop),
                               PlacedWall(11, 3, kTop), PlacedUnit(11, 2)}}));

// Mirrors twice and four quarter turns give back the map's very bytes, a
// unit's exact position within its location and the door states included.
TEST_F(SelectionTest, TransformsRepeatedComeBackToTheSameBytes) {
  std::unique_ptr<TZRWall> wall = WallAt(3, 4);
  auto door = std::make_unique<TZRDoor>();
  door->SetSides({sideTop});
  door->SetClosed(true);
  wall->Parts().AddPart(std::move(door));
  window->Map().Add(std::move(wall));
  std::unique_ptr<TZRUnit> unit = UnitAt(7, 5);
  unit->SetPositionX(7.25);
  unit->SetPositionY(5.5);
  window->Map().Add(std::move(unit));
  Choose("mnSelectAll");
  const Bytes before = Written(window->Map());
  for (const auto& [command, times] : std::vector<std::pair<const char*, int>>{
           {"mnMirrorX", 2}, {"mnMirrorY", 2}, {"mnRotate", 4}}) {
    for (int i = 0; i < times; ++i) {
      Choose(command);
      if (i + 1 < times) {
        EXPECT_NE(Written(window->Map()), before) << command;
      }
    }
    EXPECT_EQ(Dump(Written(window->Map())), Dump(before)) << command;
  }
  EXPECT_EQ(window->Document().UndoStack().count(), 8);
  const auto& moved = static_cast<const TZRUnit&>(*window->Map().GetItem(1));
  Choose("mnRotate");
  EXPECT_EQ(moved.X(), 4);
  EXPECT_EQ(moved.Y(), 4);
  EXPECT_EQ(moved.PositionX(), 4.25);
  EXPECT_EQ(moved.PositionY(), 4.5);
}

}  // namespace
}  // namespace testing_support
