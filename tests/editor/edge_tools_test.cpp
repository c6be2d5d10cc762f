#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/document/selection.h"
#include "editor/tools/room_tool.h"
#include "editor/view/image_control.h"
#include "tests/editor/editor_fixture.h"
#include "tests/tools/map_files.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

using editor::Location;

const TZRSides kLeft{sideLeft};
const TZRSides kRight{sideRight};
const TZRSides kTop{sideTop};
const TZRSides kBottom{sideBottom};

using Change = std::function<void(TZRMap&)>;

TZRWall& WallOf(TZRMap& map, std::int32_t index) {
  return ObjectAs<TZRWall>(*map.GetItem(index));
}

void AddWall(TZRMap& map, std::int32_t x, std::int32_t y, TZRSides sides) {
  auto wall = std::make_unique<TZRWall>();
  wall->SetX(x);
  wall->SetY(y);
  wall->SetSides(sides);
  map.Add(std::move(wall));
}

void AddDoor(TZRWall& wall, TZRSides sides, bool closed) {
  auto door = std::make_unique<TZRDoor>();
  door->SetSides(sides);
  door->SetClosed(closed);
  wall.Parts().AddPart(std::move(door));
}

TZRAbstractDoor& DoorOf(TZRWall& wall, std::int32_t index) {
  return ObjectAs<TZRAbstractDoor>(*wall.Parts().GetItem(index));
}

class EdgeToolsTest : public EditorTest {
 protected:
  editor::ImageControl& Image() const { return Find<editor::ImageControl>("imMap"); }
  std::unique_ptr<TZRMap> model_;

  QUndoStack& History() const { return window->Document().UndoStack(); }

  // The picture pixel at (fx, fy) of the location: fractions of the
  // location from its left and bottom edges.
  QPoint PixelOf(Location at, double fx, double fy) const {
    const TZRMap& map = window->Map();
    const double size = map.LocationSize();
    return {map.AxesSystem()->MapToScreenX((at.x + fx) * size),
            map.AxesSystem()->MapToScreenY((at.y + fy) * size)};
  }
  // Well inside the quarter next to the side, halfway along it.
  QPoint Near(Location at, TZRSide side) const {
    switch (side) {
      case sideLeft:
        return PixelOf(at, 0.1, 0.5);
      case sideRight:
        return PixelOf(at, 0.9, 0.5);
      case sideTop:
        return PixelOf(at, 0.5, 0.9);
      case sideBottom:
        return PixelOf(at, 0.5, 0.1);
    }
    return {};
  }
  QPoint Middle(Location at) const { return PixelOf(at, 0.5, 0.5); }

  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), Image().mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(&Image(), &event);
  }
  void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, modifiers);
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
  }
  void Press(QPoint at) {
    Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  }
  void DragTo(QPoint to) {
    Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }

  // Sets up the window's map and, alike, a map the window starts with
  // beside it; answers the window's bytes.
  Bytes SetUp(const Change& setup) {
    setup(window->Map());
    model_ = ReadMapBytes(StartUpMapFile());
    setup(*model_);
    EXPECT_EQ(Dump(Written(*model_)), Dump(Written(window->Map())));
    return Written(window->Map());
  }
  // The bytes of the map beside after the model makes the change.
  Bytes ChangedByTheModel(const Change& change) {
    change(*model_);
    return Written(*model_);
  }

  // The last command was one step named `text` that wrote `after`; undo
  // gives back `before` and its picture, redo `after` again.
  void ExpectOneStep(const Bytes& before, const Bytes& after, const std::string& text,
                     int steps_before = 0) {
    EXPECT_EQ(Dump(Written(window->Map())), Dump(after));
    EXPECT_EQ(History().count(), steps_before + 1);
    EXPECT_EQ(History().undoText().toStdString(), text);
    History().undo();
    EXPECT_EQ(Dump(Written(window->Map())), Dump(before));
    EXPECT_EQ(Picture(), PaintedAfresh());
    History().redo();
    EXPECT_EQ(Dump(Written(window->Map())), Dump(after));
    EXPECT_EQ(Picture(), PaintedAfresh());
  }
};

// What a tool is to the user before the first click.
struct ToolCase {
  const char* name;
  const char* item;
  const char* caption;
  QKeySequence key;
  std::string label;
  Qt::CursorShape pointer;
  std::string hint;
};

void PrintTo(const ToolCase& row, std::ostream* out) {
  *out << row.name;
}

class EdgeToolModeTest : public EdgeToolsTest, public testing::WithParamInterface<ToolCase> {};

TEST_P(EdgeToolModeTest, MenuItemKeyLabelPointerAndHint) {
  const ToolCase& row = GetParam();
  QAction& action = Find<QAction>(row.item);
  EXPECT_EQ(action.text().toStdString(), row.caption);
  EXPECT_EQ(action.shortcut(), row.key);
  EXPECT_TRUE(Find<QMenu>("mnAddObject").actions().contains(&action));

  Choose(row.item);
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emAdd);
  EXPECT_EQ(Text("lbMode"), row.label);
  EXPECT_EQ(Image().cursor().shape(), row.pointer);
  EXPECT_EQ(Text("lbStatusHint"), row.hint);
  EXPECT_EQ(window->Tools().CurrentStruct(), &window->Registers().AddRegister().GetStruct(0));
  Find<QAction>("actLeaveMode").trigger();
  EXPECT_EQ(Text("lbMode"), "Выбор действия");
}

INSTANTIATE_TEST_SUITE_P(
    Tools, EdgeToolModeTest,
    testing::Values(ToolCase{"Sides", "mnAddSides", "С&тороны", QKeySequence(Qt::Key_S),
                             "Добавление объекта \"Стороны\"", Qt::CrossCursor,
                             "Щёлкните или протяните у края, чтобы сменить стороны; Esc — выход"},
                    ToolCase{"Doors", "mnAddDoors", "&Двери", QKeySequence(Qt::Key_D),
                             "Добавление объекта \"Двери\"", Qt::PointingHandCursor,
                             "Щёлкните у стороны стены, чтобы сменить дверь; Esc — выход"},
                    ToolCase{
                        "Corridor", "mnAddCorridor", "К&оридор", QKeySequence(Qt::Key_C),
                        "Добавление объекта \"Коридор\"", Qt::CrossCursor,
                        "Протяните вдоль ряда или столбца, чтобы добавить коридор; Esc — выход"}),
    [](const testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

// Where in location (2, 3) the pointer stands, in picture pixels, and the
// edge that is near there: the outline shows it and a click of "Стороны"
// puts its side.
struct EdgeCase {
  const char* name;
  std::int32_t location_size;
  int x;
  int y;
  std::optional<TZRSide> edge;
};

void PrintTo(const EdgeCase& row, std::ostream* out) {
  *out << row.name;
}

class EdgeRuleTest : public EdgeToolsTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeRuleTest, OutlineShowsTheEdgeAClickActsOn) {
  const EdgeCase& row = GetParam();
  window->Map().SetLocationSize(row.location_size);
  Choose("mnAddSides");
  PointAt(row.x, row.y);
  ASSERT_EQ(Image().Layers().hover, (Location{2, 3}));
  EXPECT_EQ(Image().Layers().hover_sides, row.edge ? TZRSides{*row.edge} : TZRSides());
  ClickMap();
  if (row.edge) {
    EXPECT_EQ(PlacedOn(window->Map()), (std::vector<Placed>{PlacedWall(2, 3, {*row.edge})}));
    EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
  } else {
    EXPECT_EQ(window->Map().Count(), 0);
    EXPECT_EQ(History().count(), 0);
    EXPECT_EQ(Text("lbMode"), "Добавление объекта \"Стороны\"");
  }
}

// With a location size of 30 location (2, 3) covers pixels 60..90 across and
// 282..310 down (map y 91..119); a quarter is 7.5 pixels. At 32 and 40 the
// fractions are exact: a tie at an eighth, a point on the quarter itself.
INSTANTIATE_TEST_SUITE_P(
    Quarters, EdgeRuleTest,
    testing::Values(EdgeCase{"LeftQuarter", 30, 61, 296, sideLeft},
                    EdgeCase{"LeftQuartersInnerPixel", 30, 67, 296, sideLeft},
                    EdgeCase{"PastTheLeftQuarter", 30, 68, 296, std::nullopt},
                    EdgeCase{"Middle", 30, 75, 296, std::nullopt},
                    EdgeCase{"MiddlesCorner", 30, 82, 289, std::nullopt},
                    EdgeCase{"RightQuarter", 30, 83, 296, sideRight},
                    EdgeCase{"BorderPixelTheLocationOwns", 30, 90, 296, sideRight},
                    EdgeCase{"TopQuarter", 30, 75, 283, sideTop},
                    EdgeCase{"BottomQuarter", 30, 75, 309, sideBottom},
                    EdgeCase{"CornerNearerTheLeft", 30, 61, 307, sideLeft},
                    EdgeCase{"CornerNearerTheBottom", 30, 64, 310, sideBottom},
                    EdgeCase{"CornerTieGoesToTheSideListedFirst", 32, 68, 301, sideLeft},
                    EdgeCase{"QuarterBoundaryIsNearTheEdge", 40, 90, 261, sideLeft},
                    EdgeCase{"JustPastTheQuarterBoundary", 40, 91, 261, std::nullopt}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

// A click of "Стороны" near an edge of location (5, 7), and the same change
// through the model.
struct SidesCase {
  const char* name;
  Change before;
  TZRSide side;
  Change change;
};

void PrintTo(const SidesCase& row, std::ostream* out) {
  *out << row.name;
}

class SidesClickTest : public EdgeToolsTest, public testing::WithParamInterface<SidesCase> {};

TEST_P(SidesClickTest, ClickTogglesTheSideOfTheFirstWallInOneStep) {
  const SidesCase& row = GetParam();
  const Bytes before = SetUp(row.before);
  Choose("mnAddSides");
  Click(Near({5, 7}, row.side));
  ExpectOneStep(before, ChangedByTheModel(row.change), "изменение сторон");
  EXPECT_TRUE(script.Record().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, SidesClickTest,
    testing::Values(
        SidesCase{"NewWallWhereNoneStands", [](TZRMap& map) { AddWall(map, 1, 1, kBottom); },
                  sideLeft, [](TZRMap& map) { AddWall(map, 5, 7, kLeft); }},
        SidesCase{"SideJoinsTheFirstWall",
                  [](TZRMap& map) {
                    AddWall(map, 5, 7, kTop);
                    AddWall(map, 5, 7, kBottom);
                  },
                  sideRight,
                  [](TZRMap& map) {
                    WallOf(map, 0).SetSides({sideRight, sideTop});
                  }},
        SidesCase{"SideLeavesTheFirstWall",
                  [](TZRMap& map) {
                    AddWall(map, 5, 7, {sideLeft, sideTop});
                  },
                  sideTop, [](TZRMap& map) { WallOf(map, 0).SetSides(kLeft); }},
        SidesCase{"OnlyTheFirstWallCounts",
                  [](TZRMap& map) {
                    AddWall(map, 5, 7, kTop);
                    AddWall(map, 5, 7, kLeft);
                  },
                  sideLeft,
                  [](TZRMap& map) {
                    WallOf(map, 0).SetSides({sideLeft, sideTop});
                  }},
        SidesCase{"WallLeftWithNothingGoes",
                  [](TZRMap& map) {
                    AddWall(map, 1, 1, kBottom);
                    AddWall(map, 5, 7, kBottom);
                    AddWall(map, 2, 2, kBottom);
                  },
                  sideBottom, [](TZRMap& map) { map.Delete(1); }},
        SidesCase{"WallWithADoorStays",
                  [](TZRMap& map) {
                    AddWall(map, 5, 7, kLeft);
                    AddDoor(WallOf(map, 0), kLeft, true);
                  },
                  sideLeft, [](TZRMap& map) { WallOf(map, 0).SetSides({}); }},
        SidesCase{"NeighboursSideOnTheSameLineStays",
                  [](TZRMap& map) { AddWall(map, 4, 7, kRight); }, sideLeft,
                  [](TZRMap& map) { AddWall(map, 5, 7, kLeft); }},
        SidesCase{"BitsBeyondTheSidesStay",
                  [](TZRMap& map) { AddWall(map, 5, 7, TZRSides::FromByte(0xF0)); }, sideTop,
                  [](TZRMap& map) { WallOf(map, 0).SetSides(TZRSides::FromByte(0xF4)); }}),
    [](const testing::TestParamInfo<SidesCase>& info) { return info.param.name; });

// A drag from near the bottom edge of (2, 3) to (5, 4) goes farther across
// than up: the bottom edges of (2, 3) to (5, 3) toggle, in one step. (3, 3)
// had its bottom side alone, so its wall goes.
TEST_F(EdgeToolsTest, SidesDragAlongARowTogglesTheSameEdgeOfEveryLocationInOneStep) {
  const Bytes before = SetUp([](TZRMap& map) {
    AddWall(map, 3, 3, kBottom);
    AddWall(map, 9, 9, kLeft);
  });
  Choose("mnAddSides");
  Press(Near({2, 3}, sideBottom));
  Send(QEvent::MouseMove, Middle({5, 4}), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Image().Layers().drag, (editor::LocationRect{{2, 3}, {5, 3}}));
  EXPECT_EQ(Image().Layers().preview,
            (std::vector<std::pair<Location, TZRSides>>{
                {{2, 3}, kBottom}, {{3, 3}, kBottom}, {{4, 3}, kBottom}, {{5, 3}, kBottom}}));
  DragTo(Middle({5, 4}));
  ExpectOneStep(before, ChangedByTheModel([](TZRMap& map) {
                  AddWall(map, 2, 3, kBottom);
                  AddWall(map, 4, 3, kBottom);
                  AddWall(map, 5, 3, kBottom);
                  map.Delete(0);
                }),
                "изменение сторон");
  EXPECT_FALSE(Image().Layers().drag.has_value());
}

// Farther up than across: the run goes along the column.
TEST_F(EdgeToolsTest, SidesDragAlongAColumnTogglesTheRightEdges) {
  const Bytes before = SetUp([](TZRMap& map) { AddWall(map, 1, 2, {sideLeft, sideRight}); });
  Choose("mnAddSides");
  Press(Near({1, 1}, sideRight));
  DragTo(Middle({2, 4}));
  ExpectOneStep(before, ChangedByTheModel([](TZRMap& map) {
                  WallOf(map, 0).SetSides(kLeft);
                  AddWall(map, 1, 1, kRight);
                  AddWall(map, 1, 3, kRight);
                  AddWall(map, 1, 4, kRight);
                }),
                "изменение сторон");
}

// A press in the middle of a location is near no edge: the drag does
// nothing and the tool waits for a click near one.
TEST_F(EdgeToolsTest, SidesDragFromTheMiddleDoesNothing) {
  Choose("mnAddSides");
  Press(Middle({2, 3}));
  DragTo(Middle({5, 3}));
  EXPECT_EQ(window->Map().Count(), 0);
  EXPECT_EQ(History().count(), 0);
  EXPECT_EQ(Text("lbMode"), "Добавление объекта \"Стороны\"");
}

TEST_F(EdgeToolsTest, ShiftClickKeepsTheSidesTool) {
  Choose("mnAddSides");
  Click(Near({2, 3}, sideTop), Qt::ShiftModifier);
  Click(Near({3, 3}, sideTop));
  EXPECT_EQ(PlacedOn(window->Map()),
            (std::vector<Placed>{PlacedWall(2, 3, kTop), PlacedWall(3, 3, kTop)}));
  EXPECT_EQ(History().count(), 2);
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
}

// The click that ends a drawing tool's action is the tool's alone: the tool
// that takes over neither selects what was drawn nor, with the reach shown,
// takes the location for its target or a new start.
TEST_F(EdgeToolsTest, TheClickThatEndsAnActionGoesToNoOtherTool) {
  for (const bool reach : {false, true}) {
    // Each time on rows of their own.
    const std::int32_t row = reach ? 10 : 0;
    if (reach) {
      Choose("itReach");
      Click(Middle({12, 12}));
    }
    const struct {
      const char* tool;
      QPoint pressed;
      QPoint released;
    } actions[] = {
        {"mnAddSides", Near({2, row + 3}, sideTop), Near({2, row + 3}, sideTop)},
        {"mnAddRoom", Middle({5, row + 1}), Middle({7, row + 3})},
        {"mnAddCorridor", Middle({10, row + 1}), Middle({10, row + 5})},
    };
    for (const auto& action : actions) {
      const std::string what = std::string(action.tool) + (reach ? " with the reach" : "");
      const int steps = History().count();
      Choose(action.tool);
      Press(action.pressed);
      DragTo(action.released);
      EXPECT_EQ(History().count(), steps + 1) << what;
      EXPECT_TRUE(window->Selected().Empty()) << what;
      if (!reach) continue;
      EXPECT_EQ(window->ShownReach()->Start(), (play::Location{12, 12})) << what;
      EXPECT_EQ(Text("lbStatusHint"), "Щёлкните локацию, откуда идти, затем — куда") << what;
    }
  }
}

// Four clicks near the left edge of a wall with a left side: a closed door
// comes, opens, goes and comes again; each click is one step that undo takes
// back to the very bytes before it. Shift keeps the tool between clicks.
TEST_F(EdgeToolsTest, DoorsCycleNoneClosedOpenNone) {
  std::vector<Bytes> bytes{SetUp([](TZRMap& map) { AddWall(map, 5, 7, {sideLeft, sideTop}); })};
  const std::vector<Change> model{[](TZRMap& map) { AddDoor(WallOf(map, 0), kLeft, true); },
                                  [](TZRMap& map) { DoorOf(WallOf(map, 0), 0).SetClosed(false); },
                                  [](TZRMap& map) { WallOf(map, 0).Parts().Delete(0); },
                                  [](TZRMap& map) { AddDoor(WallOf(map, 0), kLeft, true); }};
  const std::vector<TZRDoorState> states{doorClosed, doorOpen, doorNone, doorClosed};
  Choose("mnAddDoors");
  for (std::size_t click = 0; click < model.size(); ++click) {
    Click(Near({5, 7}, sideLeft), Qt::ShiftModifier);
    EXPECT_EQ(ObjectAs<TZRWall>(*window->Map().GetItem(0)).DoorState(sideLeft), states[click])
        << "click " << click;
    EXPECT_EQ(Picture(), PaintedAfresh()) << "click " << click;
    const Bytes after = ChangedByTheModel(model[click]);
    ExpectOneStep(bytes.back(), after, "изменение двери", static_cast<int>(click));
    bytes.push_back(after);
  }
  EXPECT_EQ(Text("lbMode"), "Добавление объекта \"Двери\"");
  while (History().canUndo()) History().undo();
  EXPECT_EQ(Dump(Written(window->Map())), Dump(bytes.front()));
}

// A click of "Двери" near an edge of location (5, 7), and the same change
// through the model.
struct DoorsCase {
  const char* name;
  Change before;
  TZRSide side;
  Change change;
};

void PrintTo(const DoorsCase& row, std::ostream* out) {
  *out << row.name;
}

class DoorsClickTest : public EdgeToolsTest, public testing::WithParamInterface<DoorsCase> {};

TEST_P(DoorsClickTest, ClickChangesTheDoorOfThatSideInOneStep) {
  const DoorsCase& row = GetParam();
  const Bytes before = SetUp(row.before);
  Choose("mnAddDoors");
  Click(Near({5, 7}, row.side));
  ExpectOneStep(before, ChangedByTheModel(row.change), "изменение двери");
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, DoorsClickTest,
    testing::Values(
        DoorsCase{"NeighboursSideOnTheSameLine", [](TZRMap& map) { AddWall(map, 6, 7, kLeft); },
                  sideRight, [](TZRMap& map) { AddDoor(WallOf(map, 0), kLeft, true); }},
        DoorsCase{"OwnSideBeforeTheNeighbours",
                  [](TZRMap& map) {
                    AddWall(map, 6, 7, kLeft);
                    AddWall(map, 5, 7, kTop);
                    AddWall(map, 5, 7, kRight);
                  },
                  sideRight, [](TZRMap& map) { AddDoor(WallOf(map, 2), kRight, true); }},
        DoorsCase{"DoorOnTwoSidesKeepsTheOtherClosed",
                  [](TZRMap& map) {
                    AddWall(map, 5, 7, {sideLeft, sideTop});
                    AddDoor(WallOf(map, 0), {sideLeft, sideTop}, true);
                  },
                  sideLeft,
                  [](TZRMap& map) {
                    DoorOf(WallOf(map, 0), 0).SetSides(kTop);
                    AddDoor(WallOf(map, 0), kLeft, false);
                  }},
        DoorsCase{"OpenDoorOnTwoSidesStaysOnTheOther",
                  [](TZRMap& map) {
                    AddWall(map, 5, 7, {sideLeft, sideTop});
                    AddDoor(WallOf(map, 0), {sideLeft, sideTop}, false);
                  },
                  sideTop, [](TZRMap& map) { DoorOf(WallOf(map, 0), 0).SetSides(kLeft); }},
        DoorsCase{"EveryOpenDoorLeavesTheSide",
                  [](TZRMap& map) {
                    AddWall(map, 5, 7, kBottom);
                    AddDoor(WallOf(map, 0), kBottom, false);
                    AddDoor(WallOf(map, 0), kBottom, true);
                  },
                  sideBottom,
                  [](TZRMap& map) {
                    WallOf(map, 0).Parts().Delete(1);
                    WallOf(map, 0).Parts().Delete(0);
                  }}),
    [](const testing::TestParamInfo<DoorsCase>& info) { return info.param.name; });

// On an edge no wall side holds, neither the location's nor the
// neighbour's, nothing changes, the status bar says so and the tool stays;
// near another edge it says what the tool expects again.
TEST_F(EdgeToolsTest, DoorsOnAnEdgeWithoutASideSayThereIsNoWall) {
  AddWall(window->Map(), 5, 7, kTop);
  AddWall(window->Map(), 4, 7, kLeft);
  const Bytes before = Written(window->Map());
  Choose("mnAddDoors");
  Click(Near({5, 7}, sideLeft));
  EXPECT_EQ(Text("lbStatusHint"), "Здесь нет стены");
  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_EQ(History().count(), 0);
  EXPECT_EQ(Text("lbMode"), "Добавление объекта \"Двери\"");
  PointAt(Near({5, 7}, sideTop).x(), Near({5, 7}, sideTop).y());
  EXPECT_EQ(Image().Layers().hover_sides, kTop);
  EXPECT_EQ(Text("lbStatusHint"), "Щёлкните у стороны стены, чтобы сменить дверь; Esc — выход");
  Click(Middle({5, 7}));
  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_EQ(Text("lbMode"), "Добавление объекта \"Двери\"");
}

// Two rooms of 3 by 3 with a gap of three columns; a corridor dragged across
// the gap gets its long sides and opens into both rooms: their walls facing
// its ends held those sides alone and go.
TEST_F(EdgeToolsTest, CorridorOpensIntoTheRoomsItsEndsMeet) {
  const Bytes before = SetUp([](TZRMap& map) {
    for (const editor::LocationRect& room :
         {editor::LocationRect{{0, 0}, {2, 2}}, editor::LocationRect{{6, 0}, {8, 2}}}) {
      for (const auto& [at, sides] : editor::RoomTool::RoomWalls(room)) {
        AddWall(map, at.x, at.y, sides);
      }
    }
  });
  Choose("mnAddCorridor");
  Press(Middle({3, 1}));
  Send(QEvent::MouseMove, Middle({5, 2}), Qt::NoButton, Qt::LeftButton);
  const TZRSides kLong{sideTop, sideBottom};
  EXPECT_EQ(Image().Layers().preview, (std::vector<std::pair<Location, TZRSides>>{
                                          {{3, 1}, kLong}, {{4, 1}, kLong}, {{5, 1}, kLong}}));
  DragTo(Middle({5, 2}));
  ExpectOneStep(before, ChangedByTheModel([&](TZRMap& map) {
                  AddWall(map, 3, 1, kLong);
                  AddWall(map, 4, 1, kLong);
                  AddWall(map, 5, 1, kLong);
                  for (const Location at : {Location{6, 1}, {2, 1}}) {
                    map.Delete(map.IndexOf(map.GetObjectsAt(at.x, at.y)->GetItem(0)));
                  }
                }),
                "добавление коридора");
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
}

// Up a column into a room's lower left corner: the corner keeps its left
// side. A wall on the way keeps its own sides and gets the long ones.
TEST_F(EdgeToolsTest, CorridorAlongAColumnJoinsWallsAndKeepsTheFacingWallsOtherSides) {
  const Bytes before = SetUp([](TZRMap& map) {
    AddWall(map, 0, 4, {sideLeft, sideBottom});
    AddWall(map, 0, 2, kTop);
  });
  Choose("mnAddCorridor");
  Press(Middle({0, 1}));
  DragTo(Middle({1, 3}));
  ExpectOneStep(before, ChangedByTheModel([](TZRMap& map) {
                  WallOf(map, 1).SetSides({sideLeft, sideRight, sideTop});
                  WallOf(map, 0).SetSides(kLeft);
                  AddWall(map, 0, 1, {sideLeft, sideRight});
                  AddWall(map, 0, 3, {sideLeft, sideRight});
                }),
                "добавление коридора");
}

// A drag that stays on its location goes nowhere.
// With the whole of wide limits shown a drag across the picture spans
// millions of locations: it draws nothing and says so, and the tool stays.
TEST_F(EdgeToolsTest, ADragOverTooManyLocationsDrawsNothingAndSaysSo) {
  window->Map().SetMaxX(20000000);
  window->Map().SetMaxY(10000000);
  Choose("itWholeMap");
  const Bytes before = Written(window->Map());
  auto& bar = Find<QStatusBar>("StatusBar");
  const QPoint from(5, Image().Height() - 5);
  const QPoint to(Image().Width() - 5, 5);
  for (const char* tool : {"mnAddRoom", "mnAddCorridor", "mnAddSides"}) {
    bar.clearMessage();
    Choose(tool);
    // Near the location's bottom edge, for the sides.
    Press(PixelOf(*window->View().Pointer().LocationAt(from.x(), from.y()), 0.5, 0.1));
    DragTo(to);
    EXPECT_EQ(Written(window->Map()), before) << tool;
    EXPECT_EQ(History().count(), 0) << tool;
    EXPECT_TRUE(
        bar.currentMessage().startsWith(QStringLiteral("Слишком много локаций за один раз: ")))
        << tool << " " << bar.currentMessage().toStdString();
    EXPECT_TRUE(Image().Layers().preview.empty()) << tool;
  }
}

TEST_F(EdgeToolsTest, CorridorOfOneLocationIsNoCorridor) {
  Choose("mnAddCorridor");
  Press(Middle({3, 1}));
  DragTo(Near({3, 1}, sideRight));
  EXPECT_EQ(window->Map().Count(), 0);
  EXPECT_EQ(History().count(), 0);
  EXPECT_EQ(Text("lbMode"), "Добавление объекта \"Коридор\"");
}

}  // namespace
}  // namespace testing_support
