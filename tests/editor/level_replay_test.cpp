// A level of five rooms, four corridors and eight doors drawn as a designer
// draws it, with the keys and the pointer of the real window, against the
// same level built through the model step by step.
#include <QKeySequence>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <vector>

#include "tests/editor/selection_fixture.h"
#include "tests/tools/map_files.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

using editor::Location;

// The level through the model, in the order the designer draws it.
class ModelLevel {
 public:
  ModelLevel() : map_(ReadMapBytes(StartUpMapFile())) {}

  TZRMap& Map() { return *map_; }

  // Every border location gets its outer sides, joined to a wall there.
  void Room(Location low, Location high) {
    for (std::int32_t y = low.y; y <= high.y; ++y) {
      for (std::int32_t x = low.x; x <= high.x; ++x) {
        std::uint8_t sides = 0;
        if (x == low.x) sides |= TZRSides{sideLeft}.Byte();
        if (x == high.x) sides |= TZRSides{sideRight}.Byte();
        if (y == low.y) sides |= TZRSides{sideBottom}.Byte();
        if (y == high.y) sides |= TZRSides{sideTop}.Byte();
        if (sides != 0) Join({x, y}, TZRSides::FromByte(sides));
      }
    }
  }
  // Two long sides on every location of the run, and the facing sides at
  // its ends taken away (a wall left with none goes).
  void Corridor(Location low, Location high) {
    const bool row = low.y == high.y;
    const TZRSides sides = row ? TZRSides{sideTop, sideBottom} : TZRSides{sideLeft, sideRight};
    for (std::int32_t y = low.y; y <= high.y; ++y) {
      for (std::int32_t x = low.x; x <= high.x; ++x) Join({x, y}, sides);
    }
    if (row) {
      Open({low.x - 1, low.y}, sideRight);
      Open({high.x + 1, high.y}, sideLeft);
    } else {
      Open({low.x, low.y - 1}, sideTop);
      Open({high.x, high.y + 1}, sideBottom);
    }
  }
  void Door(Location at, TZRSide side, bool closed) {
    auto door = std::make_unique<TZRDoor>();
    door->SetSides(TZRSides{side});
    door->SetClosed(closed);
    FirstWallAt(at)->Parts().AddPart(std::move(door));
  }
  // Copies of the walls of the rectangle, moved by (dx, dy) and mirrored
  // left to right within the rectangle they land on.
  void CopyMirrored(Location low, Location high, std::int32_t dx) {
    std::vector<const TZRWall*> originals;
    for (std::int32_t i = 0; i < map_->Count(); ++i) {
      const auto& wall = ObjectAs<TZRWall>(*map_->GetItem(i));
      if (wall.X() >= low.x && wall.X() <= high.x && wall.Y() >= low.y && wall.Y() <= high.y) {
        originals.push_back(&wall);
      }
    }
    const std::int32_t mirror = low.x + high.x + 2 * dx;
    for (const TZRWall* original : originals) {
      auto copy = std::make_unique<TZRWall>();
      copy->SetX(mirror - (original->X() + dx));
      copy->SetY(original->Y());
      copy->SetSides(Mirrored(original->Sides()));
      for (std::int32_t p = 0; p < original->Parts().Count(); ++p) {
        const auto& door = ObjectAs<TZRDoor>(*original->Parts().GetItem(p));
        auto mirrored = std::make_unique<TZRDoor>();
        mirrored->SetSides(Mirrored(door.Sides()));
        mirrored->SetClosed(door.Closed());
        copy->Parts().AddPart(std::move(mirrored));
      }
      map_->Add(std::move(copy));
    }
  }

 private:
  static TZRSides Mirrored(TZRSides sides) {
    std::uint8_t byte = sides.Byte() & ~TZRSides{sideLeft, sideRight}.Byte();
    if (sides.Contains(sideLeft)) byte |= TZRSides{sideRight}.Byte();
    if (sides.Contains(sideRight)) byte |= TZRSides{sideLeft}.Byte();
    return TZRSides::FromByte(byte);
  }
  TZRWall* FirstWallAt(Location at) {
    for (std::int32_t i = 0; i < map_->Count(); ++i) {
      auto& wall = ObjectAs<TZRWall>(*map_->GetItem(i));
      if (wall.X() == at.x && wall.Y() == at.y) return &wall;
    }
    return nullptr;
  }
  void Join(Location at, TZRSides sides) {
    if (TZRWall* wall = FirstWallAt(at)) {
      wall->SetSides(TZRSides::FromByte(wall->Sides().Byte() | sides.Byte()));
      return;
    }
    auto wall = std::make_unique<TZRWall>();
    wall->SetX(at.x);
    wall->SetY(at.y);
    wall->SetSides(sides);
    map_->Add(std::move(wall));
  }
  void Open(Location at, TZRSide side) {
    TZRWall* wall = FirstWallAt(at);
    if (wall == nullptr || !wall->Sides().Contains(side)) return;
    wall->SetSides(TZRSides::FromByte(wall->Sides().Byte() & ~TZRSides{side}.Byte()));
    if (wall->Sides().Byte() == 0 && wall->Parts().Count() == 0) {
      map_->Delete(map_->IndexOf(wall));
    }
  }

  std::unique_ptr<TZRMap> map_;
};

// Rooms A (1,1)-(4,4), B (8,1)-(11,4), C (1,7)-(4,10) and D (8,7)-(11,10),
// corridors A-B along row 2, C-D along row 9, A-C along column 2 and B-D along
// column 10, two doors in the outer walls of each room (two of them open),
// and room A copied to (14,1) and mirrored: 25 interactions, each a key, a
// click or a drag, Shift held to stay in a tool.
TEST_F(SelectionTest, AFiveRoomLevelIsDrawnInTwentyFiveInteractions) {
  FocusMap();
  int interactions = 0;
  const auto key = [&](QKeyCombination pressed) {
    Press(pressed.key(), pressed.keyboardModifiers());
    ++interactions;
  };
  const auto drag = [&](Location from, Location to, Qt::KeyboardModifiers keys) {
    DragFrom(from, to, keys);
    ++interactions;
  };
  const auto click_near = [&](Location at, TZRSide side, Qt::KeyboardModifiers keys) {
    ClickNear(at, side, keys);
    ++interactions;
  };

  key(QKeyCombination(Qt::Key_R));
  drag({1, 1}, {4, 4}, Qt::ShiftModifier);
  drag({8, 1}, {11, 4}, Qt::ShiftModifier);
  drag({1, 7}, {4, 10}, Qt::ShiftModifier);
  drag({8, 7}, {11, 10}, Qt::NoModifier);
  key(QKeyCombination(Qt::Key_C));
  drag({5, 2}, {7, 2}, Qt::ShiftModifier);
  drag({5, 9}, {7, 9}, Qt::ShiftModifier);
  drag({2, 5}, {2, 6}, Qt::ShiftModifier);
  drag({10, 5}, {10, 6}, Qt::NoModifier);
  key(QKeyCombination(Qt::Key_D));
  const struct {
    Location at;
    TZRSide side;
    bool open;
  } doors[] = {
      {{2, 1}, sideBottom, false}, {{1, 3}, sideLeft, true},    {{9, 1}, sideBottom, false},
      {{11, 3}, sideRight, false}, {{2, 10}, sideTop, false},   {{1, 8}, sideLeft, false},
      {{9, 10}, sideTop, true},    {{11, 8}, sideRight, false},
  };
  for (const auto& door : doors) {
    const bool last = &door == &doors[7];
    click_near(door.at, door.side, door.open || !last ? Qt::ShiftModifier : Qt::NoModifier);
    if (door.open) click_near(door.at, door.side, last ? Qt::NoModifier : Qt::ShiftModifier);
  }
  drag({1, 1}, {4, 4}, Qt::NoModifier);
  key(QKeySequence(QKeySequence::Copy)[0]);
  PointAt(Middle({14, 1}).x(), Middle({14, 1}).y());
  key(QKeySequence(QKeySequence::Paste)[0]);
  key(QKeyCombination(Qt::Key_X));

  ModelLevel model;
  model.Room({1, 1}, {4, 4});
  model.Room({8, 1}, {11, 4});
  model.Room({1, 7}, {4, 10});
  model.Room({8, 7}, {11, 10});
  model.Corridor({5, 2}, {7, 2});
  model.Corridor({5, 9}, {7, 9});
  model.Corridor({2, 5}, {2, 6});
  model.Corridor({10, 5}, {10, 6});
  for (const auto& door : doors) model.Door(door.at, door.side, !door.open);
  model.CopyMirrored({1, 1}, {4, 4}, 13);

  EXPECT_EQ(Dump(Written(window->Map())), Dump(Written(model.Map())));
  EXPECT_EQ(interactions, 25);
  EXPECT_TRUE(script.Record().empty());
  EXPECT_EQ(window->Document().UndoStack().count(), 4 + 4 + 10 + 2);
}

}  // namespace
}  // namespace testing_support
