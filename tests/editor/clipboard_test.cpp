#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMimeData>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/document/map_clipboard.h"
#include "tests/editor/dialog_controls.h"
#include "tests/editor/selection_fixture.h"
#include "tests/support/process.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/map/undrawable_objects.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

const TZRSides kLeft{sideLeft};
const TZRSides kBottom{sideBottom};
const TZRSides kLeftTop{sideLeft, sideTop};

// A wall with a closed door on its left side.
std::unique_ptr<TZRWall> DoorWallAt(std::int32_t x, std::int32_t y) {
  auto door = std::make_unique<TZRDoor>();
  door->SetSides(kLeft);
  door->SetClosed(true);
  std::unique_ptr<TZRWall> wall = WallAt(x, y);
  wall->Parts().AddPart(std::move(door));
  return wall;
}

// The corner of a room with a door, a wall beside it and one further off.
void PlaceRoomCorner(TZRMap& map) {
  map.Add(DoorWallAt(1, 1));
  Place(map, {PlacedWall(2, 1, kBottom), PlacedWall(6, 6, kLeft)});
}

class ClipboardTest : public SelectionTest {
 protected:
  void PasteAt(editor::Location at) {
    PointAt(Middle(at).x(), Middle(at).y());
    Choose("mnPaste");
  }
  static void PutText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
  }
  // The map the same objects give when they are added through the model.
  static Bytes BuiltThroughTheModel(const std::function<void(TZRMap&)>& place) {
    TfrmZorvanMapEditor built(QuietClock());
    place(built.Map());
    return Written(built.Map());
  }
};

// A selection travels between two editors: the second holds the very
// objects the first copied, as if added there, and selects them.
TEST_F(ClipboardTest, SelectionTravelsBetweenTwoEditors) {
  PlaceRoomCorner(window->Map());
  DragFrom({1, 1}, {2, 1});
  Choose("mnCopy");
  const QMimeData& held = *QApplication::clipboard()->mimeData();
  EXPECT_TRUE(held.hasText());
  // The editor's own type holds the record of a map of the copies.
  const QByteArray record = held.data(editor::MapClipboard::kObjectsType);
  const std::unique_ptr<TZRMap> copies = ReadMapBytes(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(record.constData()),
                                    static_cast<std::size_t>(record.size())));
  EXPECT_EQ(PlacedOn(*copies),
            (std::vector<Placed>{PlacedWall(0, 0, kLeftTop), PlacedWall(1, 0, kBottom)}));

  std::unique_ptr<TfrmZorvanMapEditor> first = std::move(window);
  window = std::make_unique<TfrmZorvanMapEditor>(QuietClock());
  PasteAt({10, 4});
  EXPECT_EQ(Dump(Written(window->Map())), Dump(BuiltThroughTheModel([](TZRMap& map) {
              map.Add(DoorWallAt(10, 4));
              Place(map, {PlacedWall(11, 4, kBottom)});
            })));
  EXPECT_EQ(SelectedObjects(),
            (std::vector<Placed>{PlacedWall(10, 4, kLeftTop), PlacedWall(11, 4, kBottom)}));
  EXPECT_EQ(window->Document().UndoStack().count(), 1);
  EXPECT_EQ(PlacedOn(first->Map()).size(), 3u);
}

// The text is what a dump writes for the objects, their locations counted
// from the selection's lower left corner.
TEST_F(ClipboardTest, TextIsTheDumpsObjectsFromTheLowerLeftCorner) {
  PlaceRoomCorner(window->Map());
  DragFrom({1, 1}, {2, 1});
  Choose("mnCopy");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "[\n"
            "  {\"class\": \"TZRWall\", \"id\": 0, \"x\": 0, \"y\": 0, \"sides\": 5, \"parts\": "
            "[{\"class\": \"TZRDoor\", \"id\": 0, \"sides\": 1, \"closed\": 1}]},\n"
            "  {\"class\": \"TZRWall\", \"id\": 1, \"x\": 1, \"y\": 0, \"sides\": 8, \"parts\": "
            "[]}\n"
            "]\n");
}

// Lines copied out of `zrmtool dump`, or a whole dump, paste back.
TEST_F(ClipboardTest, JsonFromADumpPastesBack) {
  PlaceRoomCorner(window->Map());
  const QString file = PathOf("corner.zrm");
  WriteMapFile(window->Map(), file.toStdString());
  const ProcessResult dump = RunProcess(ZRMTOOL_PROGRAM, {"dump", file.toStdString()});
  ASSERT_EQ(dump.status, 0) << dump.err;
  std::vector<std::string> object_lines;
  std::istringstream lines(dump.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("\"class\": \"TZRWall\"") != std::string::npos) object_lines.push_back(line);
  }
  ASSERT_EQ(object_lines.size(), 3u);

  PutText(object_lines[0] + "\n" + object_lines[1] + "\n");
  PasteAt({20, 5});
  PutText(dump.out);
  PasteAt({10, 8});
  EXPECT_EQ(Dump(Written(window->Map())), Dump(BuiltThroughTheModel([](TZRMap& map) {
              PlaceRoomCorner(map);
              map.Add(DoorWallAt(20, 5));
              Place(map, {PlacedWall(21, 5, kBottom)});
              map.Add(DoorWallAt(10, 8));
              Place(map, {PlacedWall(11, 8, kBottom), PlacedWall(15, 13, kLeft)});
            })));
  EXPECT_EQ(window->Document().UndoStack().count(), 2);
}

// The lower left corner goes to the keyboard's location when the pointer is
// off the map, and beyond the limits as an added object may.
TEST_F(ClipboardTest, PasteGoesToTheKeyboardsLocationAndBeyondTheLimits) {
  window->Map().Add(DoorWallAt(1, 1));
  ClickAt({1, 1});
  Choose("mnCopy");
  Choose("actLeaveMode");
  FocusMap();
  for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}) Press(key);
  QEvent left(QEvent::Leave);
  QApplication::sendEvent(&Image(), &left);
  Choose("mnPaste");
  window->Map().SetMaxX(5);
  PasteAt({5, 7});
  EXPECT_EQ(PlacedOn(window->Map()),
            (std::vector<Placed>{PlacedWall(1, 1, kLeftTop), PlacedWall(2, 1, kLeftTop),
                                 PlacedWall(5, 7, kLeftTop)}));
  Choose("mnSelectAll");
  Choose("mnCopy");
  PasteAt({5, 0});
  EXPECT_TRUE(window->Map().HasObjectsBeyondX(5));
  EXPECT_EQ(window->Document().UndoStack().count(), 3);
}

// A plain unit cannot draw itself: it is pasted all the same, in one step,
// and the view marks it as it marks such objects of a map opened.
TEST_F(ClipboardTest, APastedUnitThatCannotDrawItselfIsAddedAndMarked) {
  PutText(R"({"class": "TZRUnit", "id": 0, "x": 0, "y": 0, "velocityX": 0.0, )"
          R"("velocityY": 0.0, "positionX": 0.0, "positionY": 0.0})");
  PasteAt({3, 3});
  EXPECT_TRUE(script.Record().empty());
  EXPECT_EQ(PlacedOn(window->Map()), (std::vector<Placed>{PlacedUnit(3, 3)}));
  EXPECT_EQ(window->Document().UndoStack().count(), 1);
  EXPECT_EQ(*Image().Layers().undrawable,
            (std::vector<const TZRLocationObject*>{window->Map().GetItem(0)}));
  window->Document().UndoStack().undo();
  EXPECT_TRUE(Image().Layers().undrawable->empty());
}

// The marks follow every step that adds, moves or takes away such units:
// after each they are the objects a look at the whole map finds, in map
// order.
TEST_F(ClipboardTest, TheMarksFollowEveryStep) {
  const std::string unit = R"({"class": "TZRUnit", "id": 0, "x": 0, "y": 0, "velocityX": 0.0, )"
                           R"("velocityY": 0.0, "positionX": 0.0, "positionY": 0.0})";
  const std::string wall =
      R"({"class": "TZRWall", "id": 1, "x": 1, "y": 0, "sides": 1, "parts": []})";
  FocusMap();
  const struct {
    const char* what;
    std::function<void()> act;
    std::size_t marked;
  } steps[] = {
      {"a unit and a wall pasted",
       [&] {
         PutText("[" + unit + ", " + wall + "]");
         PasteAt({3, 3});
       },
       1},
      {"a unit pasted beside",
       [&] {
         PutText(unit);
         PasteAt({1, 1});
       },
       2},
      {"the first moved",
       [&] {
         ClickAt({3, 3});
         Press(Qt::Key_Right);
       },
       2},
      {"the first cut", [&] { Choose("mnCut"); }, 1},
      {"undone", [&] { window->Document().UndoStack().undo(); }, 2},
      {"redone", [&] { window->Document().UndoStack().redo(); }, 1},
      {"all undone", [&] { window->Document().UndoStack().setIndex(0); }, 0},
      {"all redone", [&] { window->Document().UndoStack().setIndex(4); }, 1},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(*Image().Layers().undrawable, UndrawableObjects(window->Map())) << step.what;
    EXPECT_EQ(Image().Layers().undrawable->size(), step.marked) << step.what;
  }
  EXPECT_TRUE(script.Record().empty());
}

struct RefusedCase {
  const char* name;
  std::string text;
  std::string shown;  // the start of the error box's text
};

void PrintTo(const RefusedCase& row, std::ostream* out) {
  *out << row.name;
}

class RefusedPasteTest : public ClipboardTest, public testing::WithParamInterface<RefusedCase> {};

// What holds no objects the map can show is refused with an error box and
// leaves the map as it was.
TEST_P(RefusedPasteTest, ShowsWhyAndChangesNothing) {
  PlaceRoomCorner(window->Map());
  const Bytes before = Written(window->Map());
  PutText(GetParam().text);
  PasteAt({3, 3});
  ASSERT_EQ(script.Record().size(), 1u);
  EXPECT_EQ(script.Record()[0].kind, Shown::Error);
  EXPECT_EQ(script.Record()[0].text.substr(0, GetParam().shown.size()), GetParam().shown);
  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_EQ(window->Document().UndoStack().count(), 0);
  EXPECT_EQ(Picture(), PaintedAfresh());
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedPasteTest,
    testing::Values(RefusedCase{"Prose", "Привет", "В буфере обмена нет объектов карты: "},
                    RefusedCase{"NoObjects", "[]", "В буфере обмена нет объектов карты"},
                    RefusedCase{
                        "UnknownClass", R"({"class": "TZRDragon", "id": 0, "x": 0, "y": 0})",
                        "В буфере обмена нет объектов карты: $.objects[0].class: unknown class"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support
