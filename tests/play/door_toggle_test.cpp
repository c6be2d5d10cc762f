#include "zorvan-map/play/door_toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/play/play_maps.h"
#include "zorvan-map/walls/wall.h"

namespace {

using play::Location;
using play::ToggledDoor;
using walls_testing::MakeWall;

constexpr Location kHere{5, 5};

bool DoorClosed(const TZRWall& wall, std::int32_t index) {
  return static_cast<const TZRAbstractDoor&>(*wall.Parts().GetItem(index)).Closed();
}

TEST(ToggleDoorsAround, TheSidesOfTheLocationAndTheFacingSidesOfItsNeighbours) {
  const struct {
    const char* what;
    Location at;
    TZRSides sides;
    bool toggled;
  } cases[] = {
      {"its own left side", {5, 5}, {sideLeft}, true},
      {"its own bottom side", {5, 5}, {sideBottom}, true},
      {"a door in its left and top sides, once", {5, 5}, {sideLeft, sideTop}, true},
      {"the right side of the wall to the left", {4, 5}, {sideRight}, true},
      {"the left side of the wall to the right", {6, 5}, {sideLeft}, true},
      {"the bottom side of the wall above", {5, 6}, {sideBottom}, true},
      {"the top side of the wall below", {5, 4}, {sideTop}, true},
      {"the far side of the wall to the left", {4, 5}, {sideLeft}, false},
      {"the far side of the wall above", {5, 6}, {sideTop}, false},
      {"a wall diagonally next to it", {6, 6}, {sideLeft, sideBottom}, false},
      {"two locations away", {7, 5}, {sideLeft}, false},
  };
  for (const auto& c : cases) {
    walls_testing::EditorMap editor;
    auto& wall =
        static_cast<TZRWall&>(editor.map.Add(MakeWall(c.at.x, c.at.y, c.sides, {{c.sides, 1}})));
    EXPECT_EQ(play::ToggleDoorsAround(editor.map, kHere).size(), c.toggled ? 1u : 0u) << c.what;
    EXPECT_EQ(DoorClosed(wall, 0), !c.toggled) << c.what;
    EXPECT_EQ(play::ToggleDoorsAround(editor.map, kHere).size(), c.toggled ? 1u : 0u) << c.what;
    EXPECT_TRUE(DoorClosed(wall, 0)) << c.what;
  }
}

// Such a door lets nothing through that the wall would stop and is not drawn:
// toggling it would be a key press with nothing to show.
TEST(ToggleDoorsAround, SkipsADoorInASideItsWallDoesNotHave) {
  walls_testing::EditorMap editor;
  auto& wall = static_cast<TZRWall&>(
      editor.map.Add(MakeWall(5, 5, {sideRight}, {{{sideLeft}, 1}, {{sideRight}, 0}})));
  EXPECT_EQ(play::ToggleDoorsAround(editor.map, kHere),
            (std::vector<ToggledDoor>{{{5, 5}, {sideRight}, true}}));
  EXPECT_TRUE(DoorClosed(wall, 0));
  EXPECT_TRUE(DoorClosed(wall, 1)) << "the only door that counts was open: it closes";
}

// One press opens every door around when any is closed, so a designer never
// closes one door while opening another. The doors come back in the order
// they were found, each with the sides of its wall it lies in.
TEST(ToggleDoorsAround, OpensAllWhenOneIsClosedAndClosesAllWhenAllAreOpen) {
  walls_testing::EditorMap editor;
  auto& own = static_cast<TZRWall&>(
      editor.map.Add(MakeWall(5, 5, {sideLeft, sideTop}, {{{sideLeft}, 0}, {{sideTop}, 1}})));
  auto& right =
      static_cast<TZRWall&>(editor.map.Add(MakeWall(6, 5, {sideLeft}, {{{sideLeft}, 0}})));
  EXPECT_EQ(play::ToggleDoorsAround(editor.map, kHere),
            (std::vector<ToggledDoor>{{{5, 5}, {sideTop}, false}}));
  EXPECT_EQ((std::vector<bool>{DoorClosed(own, 0), DoorClosed(own, 1), DoorClosed(right, 0)}),
            (std::vector<bool>{false, false, false}));
  EXPECT_EQ(
      play::ToggleDoorsAround(editor.map, kHere),
      (std::vector<ToggledDoor>{
          {{5, 5}, {sideLeft}, true}, {{5, 5}, {sideTop}, true}, {{6, 5}, {sideLeft}, true}}));
  EXPECT_EQ((std::vector<bool>{DoorClosed(own, 0), DoorClosed(own, 1), DoorClosed(right, 0)}),
            (std::vector<bool>{true, true, true}));
}

}  // namespace
