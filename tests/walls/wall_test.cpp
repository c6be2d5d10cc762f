/*
 * Checks how walls behave in memory: which sides can be passed, what state a door gives a side,
 * which texts are shown, when something is repainted and how ticks are passed on. A wall asks its
 * parts about a side, and the order of the parts matters for some answers but not for others.
 * Setters reach the map or another object through the chain of owners, so the same door repaints
 * or stays silent depending on who owns its container. The recording image of EditorMap makes
 * these repaints countable.
 */
#include "zorvan-map/walls/wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/walls/walls_fixture.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace {

using walls_testing::DoorFields;
using walls_testing::EditorMap;
using walls_testing::MakeDoor;
using walls_testing::MakeWall;

// One character per side, left, right, top, bottom.
std::string PassingOf(const TZRWall& wall) {
  std::string text;
  for (TZRSide side : kAllSides) text += wall.CanPass(side) ? '+' : '-';
  return text;
}

std::string DoorStatesOf(const TZRWall& wall) {
  std::string text;
  // The state serves as an index into the text, which needs doorOpen, doorClosed and the state for
  // no door to have the values 0, 1 and 2.
  for (TZRSide side : kAllSides) text += "ocn"[wall.DoorState(side)];
  return text;
}

// The two answers follow different rules. A side can be passed when the wall lacks it or when at
// least one part lets it pass, whatever the order, while the door state comes from the first part
// on the side. With a closed door before an open one on the left, passing gives '+' through the
// second door, but the state is 'c' from the first.
TEST(Wall, PassabilityAndDoorStatePerSide) {
  const struct {
    const char* what;
    TZRSides sides;
    std::vector<DoorFields> doors;
    const char* passing;      // '+' passable, '-' not; left, right, top, bottom
    const char* door_states;  // 'o' open, 'c' closed, 'n' none
  } cases[] = {
      {"new wall", {}, {}, "++++", "nnnn"},
      {"sides only", {sideLeft, sideTop}, {}, "-+-+", "nnnn"},
      {"open door on the left", {sideLeft, sideTop}, {{{sideLeft}, 0}}, "++-+", "onnn"},
      {"closed door on the left", {sideLeft, sideTop}, {{{sideLeft}, 1}}, "-+-+", "cnnn"},
      {"closed door before an open one",
       {sideLeft, sideTop},
       {{{sideLeft}, 1}, {{sideLeft}, 0}},
       "++-+",
       "cnnn"},
      {"open door before a closed one",
       {sideLeft, sideTop},
       {{{sideLeft}, 0}, {{sideLeft}, 1}},
       "++-+",
       "onnn"},
      {"open door on a side the wall lacks", {sideLeft}, {{{sideRight}, 0}}, "-+++", "nonn"},
      {"closed door on a side the wall lacks", {sideLeft}, {{{sideRight}, 1}}, "-+++", "ncnn"},
      {"one open door on two sides",
       {sideLeft, sideTop},
       {{{sideLeft, sideTop}, 0}},
       "++++",
       "onon"},
      {"state byte 2 counts as closed", {sideLeft, sideTop}, {{{sideLeft}, 2}}, "-+-+", "cnnn"},
      {"open door on the bottom of four sides",
       {sideLeft, sideRight, sideTop, sideBottom},
       {{{sideBottom}, 0}},
       "---+",
       "nnno"},
      {"high bits are no side", TZRSides::FromByte(0xF0), {{{sideTop}, 1}}, "++++", "nncn"},
  };
  for (const auto& c : cases) {
    auto wall = MakeWall(2, 3, c.sides);
    for (const DoorFields& door : c.doors) wall->Parts().AddPart(MakeDoor(door));
    EXPECT_EQ(PassingOf(*wall), c.passing) << c.what;
    EXPECT_EQ(DoorStatesOf(*wall), c.door_states) << c.what;
  }
}

// A game's own wall part that is no door: an opening units always pass.
class TOpening : public TZRPartOfWall {
  ZR_DECLARE_CLASS()

 public:
  void SetSides(TZRSides value) override { StoreSides(value); }
  bool CanPass(TZRSide side) const override { return Sides().Contains(side); }
};

ZR_DEFINE_CLASS(TOpening, &TZRPartOfWall::Class(), platform::MakeInstance<TOpening>, nullptr)

TEST(Wall, OnlyADoorFirstOnTheSideGivesTheSideADoorState) {
  // On the left the opening comes first, so the side can be passed but has no door state, although
  // a closed door follows it. On top the door is the only part, which gives '-' and 'c'.
  auto wall = MakeWall(2, 3, {sideLeft, sideTop}, {});
  auto opening = std::make_unique<TOpening>();
  opening->SetSides({sideLeft});
  wall->Parts().AddPart(std::move(opening));
  wall->Parts().AddPart(MakeDoor({{sideLeft, sideTop}, 1}));
  EXPECT_EQ(PassingOf(*wall), "++-+");
  EXPECT_EQ(DoorStatesOf(*wall), "nncn");
}

TEST(Wall, PartsOnSideHoldsOnlyTheFirstPartOnTheSide) {
  auto wall = MakeWall(0, 0, {});
  TZRPartOfWall& top_left = wall->Parts().AddPart(MakeDoor({{sideTop, sideLeft}, 0}));
  TZRPartOfWall& left = wall->Parts().AddPart(MakeDoor({{sideLeft}, 1}));
  TZRPartOfWall& bottom = wall->Parts().AddPart(MakeDoor({{sideBottom}, 0}));

  const struct {
    TZRSide side;
    TZRPartOfWall* found;
  } cases[] = {
      {sideLeft, &top_left},
      {sideTop, &top_left},
      {sideBottom, &bottom},
      {sideRight, nullptr},
  };
  for (const auto& c : cases) {
    // The returned collection refers to parts it does not own and is destroyed at the end of each
    // round. The count of 3 after the loop confirms that the wall still has its parts. The second
    // left door is never found, since top_left comes before it.
    const std::unique_ptr<TZRObjectsCollection> on_side = wall->Parts().PartsOnSide(c.side);
    if (c.found == nullptr) {
      EXPECT_EQ(on_side->Count(), 0) << int(c.side);
    } else {
      ASSERT_EQ(on_side->Count(), 1) << int(c.side);
      EXPECT_EQ(on_side->GetItem(0), c.found) << int(c.side);
    }
  }
  EXPECT_EQ(wall->Parts().Count(), 3) << "the collections freed no part";
  EXPECT_EQ(wall->Parts().GetItem(1), &left);
}

TEST(Wall, DoorsPassOnlyOnTheirOwnSidesWhileOpen) {
  // A new door is open but has no sides, so it passes nowhere. Being open is not enough: the side
  // must also be one of the door's own.
  TZRDoor door;
  for (TZRSide side : kAllSides) EXPECT_FALSE(door.CanPass(side));
  door.SetSides({sideLeft, sideTop});
  EXPECT_TRUE(door.CanPass(sideLeft));
  EXPECT_TRUE(door.CanPass(sideTop));
  EXPECT_FALSE(door.CanPass(sideRight));
  EXPECT_FALSE(door.CanPass(sideBottom));
  door.SetClosed(true);
  for (TZRSide side : kAllSides) EXPECT_FALSE(door.CanPass(side));
}

// Sides are listed in the fixed order left, right, top, bottom, however the set was built, and
// each name ends in a space. The door's state text brings a space of its own, hence the two spaces
// before the bracket, or after the colon when there are no sides.
TEST(Wall, DetailTexts) {
  const struct {
    std::unique_ptr<TZRObject> object;
    std::string details;
  } cases[] = {
      {MakeWall(0, 0, {}), ""},
      {MakeWall(0, 0, {sideLeft, sideBottom}), "Слева Снизу "},
      {MakeWall(0, 0, {sideBottom, sideTop, sideRight, sideLeft}), "Слева Справа Сверху Снизу "},
      {MakeWall(0, 0, TZRSides::FromByte(0xF3)), "Слева Справа "},
      {std::make_unique<TZRDoor>(), "Дверь:  (Открыта)"},
      {MakeDoor({{sideLeft}, 1}), "Дверь: Слева  (Закрыта)"},
      {MakeDoor({{sideTop, sideLeft}, 0}), "Дверь: Слева Сверху  (Открыта)"},
      {MakeDoor({{sideRight, sideBottom}, 0xFF}), "Дверь: Справа Снизу  (Закрыта)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.object->GetDetails(), c.details);
}

TEST(Wall, SetSidesRepaintsTheMapOnlyOnAChange) {
  EditorMap editor;
  auto& wall = static_cast<TZRWall&>(editor.map.Add(MakeWall(2, 3, {sideLeft})));
  editor.image.ClearCalls();
  wall.SetSides({sideLeft});
  EXPECT_EQ(editor.image.Fills(), 0);
  wall.SetSides({sideLeft, sideBottom});
  EXPECT_EQ(editor.image.Fills(), 1);
  EXPECT_EQ(wall.Sides(), (TZRSides{sideLeft, sideBottom}));
  // 19 hex is the former value 09, left plus bottom, with bit 4 added. The same sides are named,
  // but the comparison is on the whole byte, so the map is painted again.
  wall.SetSides(TZRSides::FromByte(0x19));
  EXPECT_EQ(editor.image.Fills(), 2) << "another byte is another value";

  TZRWall free;
  free.SetSides({sideTop});
  EXPECT_EQ(free.Sides(), TZRSides{sideTop});
}

TEST(Wall, ADoorInAWallShowsItsChangeOnlyAtTheNextRepaint) {
  EditorMap editor;
  auto& wall = static_cast<TZRWall&>(editor.map.Add(MakeWall(2, 3, {sideLeft}, {{{sideLeft}, 0}})));
  auto& door = static_cast<TZRDoor&>(*wall.Parts().GetItem(0));
  editor.image.ClearCalls();
  // The container inside a wall has no owner, so the door finds nothing to repaint. The new state
  // still counts at once for DoorState.
  door.SetClosed(true);
  door.SetSides({sideLeft, sideTop});
  EXPECT_TRUE(editor.image.Calls().empty());
  EXPECT_TRUE(door.Closed());
  EXPECT_EQ(wall.DoorState(sideLeft), doorClosed);
}

TEST(Wall, ADoorRepaintsTheObjectThatOwnsItsContainer) {
  EditorMap editor;
  auto& wall = static_cast<TZRWall&>(editor.map.Add(MakeWall(2, 3, {sideLeft})));
  TZRWallPartsContainer parts;
  // This container is not the one inside the wall; it only names the wall as its owner. A change
  // of its door therefore draws the wall alone, with no background fill, and the door itself does
  // not appear, because the wall draws the parts of its own container.
  parts.SetOwner(&wall);
  auto& door = static_cast<TZRDoor&>(parts.AddPart(std::make_unique<TZRDoor>()));
  editor.image.ClearCalls();

  // A new door is already open and without sides, so both calls set what is there.
  door.SetClosed(false);
  door.SetSides({});
  EXPECT_TRUE(editor.image.Calls().empty()) << "unchanged values repaint nothing";

  door.SetSides({sideRight});
  door.SetClosed(true);
  const std::vector<std::string> wall_alone = {"MoveTo(60, 311)", "LineTo(60, 281)"};
  // The wall is drawn twice, once for the new sides and once for the new state.
  EXPECT_EQ(editor.image.Calls(),
            (std::vector<std::string>{wall_alone[0], wall_alone[1], wall_alone[0], wall_alone[1]}));
}

TEST(Wall, AFreeDoorOnlyStoresItsValues) {
  TZRDoor door;
  door.SetSides({sideBottom});
  door.SetClosed(true);
  EXPECT_EQ(door.Sides(), TZRSides{sideBottom});
  EXPECT_TRUE(door.Closed());
  door.SetClosed(false);
  EXPECT_FALSE(door.Closed());
}

// Appends a name to a log each time it runs.
class LogAction : public TZRTickAction {
 public:
  // The log is held by reference and must outlive the action. In the test below it is declared
  // before the wall and so is destroyed after it.
  LogAction(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Run(TZRObject&) override { log_.push_back(name_); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(Wall, TickRunsTheWallsOwnTickThenEveryPart) {
  std::vector<std::string> log;
  auto wall = MakeWall(0, 0, {}, {{{sideLeft}, 0}, {{sideTop}, 1}});
  wall->TickActions().push_back(std::make_unique<LogAction>(log, "wall"));
  wall->Parts().GetItem(0)->TickActions().push_back(std::make_unique<LogAction>(log, "first"));
  wall->Parts().GetItem(1)->TickActions().push_back(std::make_unique<LogAction>(log, "second"));
  wall->Tick();
  // The second tick shows that actions stay in place after they have run and that the order
  // repeats.
  wall->Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"wall", "first", "second", "wall", "first", "second"}));
}

}  // namespace
