/*
 * Runs commands on a selection, one per row, and checks that each makes exactly one step of the
 * history. The test body places the same three walls, selects two of them and lets the row's
 * function act through the pointer, keys, menu or dock. It then compares the objects, the written
 * bytes and the picture after the command, after undo and after redo. The objects tell what the
 * command did; the bytes also cover what the list of objects leaves out, such as a door's state.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/editor/dialog_controls.h"
#include "tests/editor/selection_fixture.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

using editor::Reply;

const TZRSides kLeft{sideLeft};
const TZRSides kBottom{sideBottom};
const TZRSides kLeftTop{sideLeft, sideTop};

// A wall of two sides with a closed door on the left, a plain wall, and a
// wall beside them.
void PlaceRoomCorner(TZRMap& map) {
  auto door = std::make_unique<TZRDoor>();
  door->SetSides(kLeft);
  door->SetClosed(true);
  std::unique_ptr<TZRWall> corner = WallAt(1, 1);
  // The door has to go in while `corner` still owns the wall; the move into the map below leaves
  // the pointer empty.
  corner->Parts().AddPart(std::move(door));
  map.Add(std::move(corner));
  Place(map, {PlacedWall(2, 1, kBottom), PlacedWall(3, 2, kLeft)});
}

struct StepCase {
  const char* name;
  // Drives the editor through one command; the map holds PlaceRoomCorner's
  // walls and the rectangle from (1, 1) to (2, 1) is selected.
  std::function<void(SelectionTest&, ScriptedDialogs&)> act;
  // All the map's objects in map order, the unselected wall on (3, 2) included, so a command that
  // touched it or changed the order would fail.
  std::vector<Placed> after;
  std::string step;  // the step's name in the menu
};

void PrintTo(const StepCase& row, std::ostream* out) {
  *out << row.name;
}

class SelectionStepTest : public SelectionTest, public testing::WithParamInterface<StepCase> {
 protected:
  QAction& Undo() const { return Find<QAction>("mnUndo"); }
  QAction& Redo() const { return Find<QAction>("mnRedo"); }
};

// Each command on the selection is one step: the map's bytes after it, undo
// gives back the bytes before and the picture of them, redo the bytes after.
TEST_P(SelectionStepTest, EachCommandIsOneStepThatUndoTakesBack) {
  const StepCase& row = GetParam();
  // The walls go straight onto the map and selecting makes no step, so the count of 1 checked
  // below is the command's own.
  PlaceRoomCorner(window->Map());
  DragFrom({1, 1}, {2, 1});
  // The rectangle has to hold both walls before the row acts, since the expected results and the
  // plural step names rest on that.
  ASSERT_EQ(window->Selected().Count(), 2);
  const Bytes before = Written(window->Map());

  row.act(*this, script);
  EXPECT_EQ(PlacedOn(window->Map()), row.after);
  const Bytes after = Written(window->Map());
  // A command that changed nothing would make the undo and redo checks below pass without proving
  // anything, so the test stops here.
  ASSERT_NE(after, before);
  EXPECT_EQ(window->Document().UndoStack().count(), 1);
  EXPECT_EQ(Undo().text().toStdString(), "Отменить " + row.step);
  EXPECT_EQ(Picture(), PaintedAfresh());

  Undo().trigger();
  EXPECT_EQ(Dump(Written(window->Map())), Dump(before));
  EXPECT_EQ(Picture(), PaintedAfresh());
  Redo().trigger();
  EXPECT_EQ(Dump(Written(window->Map())), Dump(after));
  EXPECT_EQ(Picture(), PaintedAfresh());
}

// The dock is chosen first and its box looked up inside it. The click toggles the box, so the
// caller has to know its state: here the wall on (2, 1) has just a bottom side, and clicking the
// top box adds one.
void ClickInDock(SelectionTest& test, const char* box) {
  test.Choose("itProperties");
  FindIn<QCheckBox>(test.Find<QWidget>("dkProperties"), box).click();
}

// Mirroring and turning work within the selection's bounds, columns 1 to 2 of row 1. Mirrored
// across, x becomes 3 - x and left becomes right. Turned clockwise, the 2 x 1 bounds become 1 x 2
// from the same lower left corner: (1, 1) goes to (1, 2) with left and top now top and right, and
// (2, 1) goes to (1, 1) with bottom now left.
INSTANTIATE_TEST_SUITE_P(
    Steps, SelectionStepTest,
    testing::Values(
        StepCase{"MoveByDragging",
                 [](SelectionTest& test, ScriptedDialogs&) {
                   // The drag starts on a selected wall, so it moves the selection instead of
                   // drawing a rectangle: by 2 columns and 4 rows, which takes (1, 1) to (3, 5).
                   test.DragFrom({2, 1}, {4, 5});
                 },
                 {PlacedWall(3, 5, kLeftTop), PlacedWall(4, 5, kBottom), PlacedWall(3, 2, kLeft)},
                 "перемещение объектов"},
        StepCase{"MoveByAnArrow",
                 [](SelectionTest& test, ScriptedDialogs&) {
                   test.FocusMap();
                   // Rows count upwards, so Down takes 1 from y and Up adds to it.
                   test.Press(Qt::Key_Down);
                 },
                 {PlacedWall(1, 0, kLeftTop), PlacedWall(2, 0, kBottom), PlacedWall(3, 2, kLeft)},
                 "перемещение объектов"},
        StepCase{"MoveTenByShiftAndAnArrow",
                 [](SelectionTest& test, ScriptedDialogs&) {
                   test.FocusMap();
                   test.Press(Qt::Key_Up, Qt::ShiftModifier);
                 },
                 {PlacedWall(1, 11, kLeftTop), PlacedWall(2, 11, kBottom), PlacedWall(3, 2, kLeft)},
                 "перемещение объектов"},
        StepCase{"MoveOne",
                 [](SelectionTest& test, ScriptedDialogs&) {
                   // The click replaces the selection with this one wall, so the drag leaves the
                   // other two behind and the step's name is in the singular.
                   test.ClickAt({3, 2});
                   test.DragFrom({3, 2}, {3, 3});
                 },
                 {PlacedWall(1, 1, kLeftTop), PlacedWall(2, 1, kBottom), PlacedWall(3, 3, kLeft)},
                 "перемещение объекта"},
        StepCase{"DeleteAfterTheQuestion",
                 [](SelectionTest& test, ScriptedDialogs& script) {
                   // The answer has to be queued before the key is pressed, because the question
                   // comes up while the key is handled. Without it the question would get Cancel
                   // and the walls would stay.
                   script.Answer(Reply::Yes);
                   test.FocusMap();
                   test.Press(Qt::Key_Delete);
                 },
                 {PlacedWall(3, 2, kLeft)},
                 "удаление объектов"},
        StepCase{"DeleteOne",
                 [](SelectionTest& test, ScriptedDialogs&) {
                   test.ClickAt({3, 2});
                   test.FocusMap();
                   test.Press(Qt::Key_Delete);
                 },
                 {PlacedWall(1, 1, kLeftTop), PlacedWall(2, 1, kBottom)},
                 "удаление объекта"},
        StepCase{"Cut",
                 [](SelectionTest& test, ScriptedDialogs&) { test.Choose("mnCut"); },
                 {PlacedWall(3, 2, kLeft)},
                 "вырезание объектов"},
        StepCase{"Paste",
                 [](SelectionTest& test, ScriptedDialogs&) {
                   test.Choose("mnCopy");
                   // The pointer decides where the copy goes: its lower left location lands on (5,
                   // 7), so the wall from (2, 1) lands on (6, 7).
                   test.PointAt(test.Middle({5, 7}).x(), test.Middle({5, 7}).y());
                   test.Choose("mnPaste");
                 },
                 {PlacedWall(1, 1, kLeftTop), PlacedWall(2, 1, kBottom), PlacedWall(3, 2, kLeft),
                  PlacedWall(5, 7, kLeftTop), PlacedWall(6, 7, kBottom)},
                 "вставка объектов"},
        StepCase{"Duplicate",
                 [](SelectionTest& test, ScriptedDialogs&) {
                   test.PointAt(test.Middle({0, 4}).x(), test.Middle({0, 4}).y());
                   test.Choose("mnDuplicate");
                 },
                 {PlacedWall(1, 1, kLeftTop), PlacedWall(2, 1, kBottom), PlacedWall(3, 2, kLeft),
                  PlacedWall(0, 4, kLeftTop), PlacedWall(1, 4, kBottom)},
                 "дублирование объектов"},
        StepCase{"MirrorLeftToRight",
                 [](SelectionTest& test, ScriptedDialogs&) { test.Choose("mnMirrorX"); },
                 {PlacedWall(2, 1, {sideRight, sideTop}), PlacedWall(1, 1, kBottom),
                  PlacedWall(3, 2, kLeft)},
                 "отражение по горизонтали"},
        StepCase{"MirrorBottomToTop",
                 [](SelectionTest& test, ScriptedDialogs&) { test.Choose("mnMirrorY"); },
                 {PlacedWall(1, 1, {sideLeft, sideBottom}), PlacedWall(2, 1, {sideTop}),
                  PlacedWall(3, 2, kLeft)},
                 "отражение по вертикали"},
        StepCase{"Rotate",
                 [](SelectionTest& test, ScriptedDialogs&) { test.Choose("mnRotate"); },
                 {PlacedWall(1, 2, {sideTop, sideRight}), PlacedWall(1, 1, kLeft),
                  PlacedWall(3, 2, kLeft)},
                 "поворот на 90°"},
        StepCase{"SideInTheDock",
                 [](SelectionTest& test, ScriptedDialogs&) {
                   test.ClickAt({2, 1});
                   ClickInDock(test, "chbTop");
                 },
                 {PlacedWall(1, 1, kLeftTop), PlacedWall(2, 1, {sideTop, sideBottom}),
                  PlacedWall(3, 2, kLeft)},
                 "изменение стены"},
        StepCase{"DoorInTheDock",
                 [](SelectionTest& test, ScriptedDialogs&) {
                   // The wall with the door has to be selected alone for the dock to show its
                   // door. The expected objects equal those at the start, as they hold no door
                   // state; the change shows in the bytes.
                   test.ClickAt({1, 1});
                   test.Choose("itProperties");
                   auto& state =
                       FindIn<QComboBox>(test.Find<QWidget>("dkProperties"), "cbDoorState0");
                   state.setFocus();
                   QTest::keyClick(&state, Qt::Key_Up);
                   EXPECT_EQ(state.currentText().toStdString(), "Открыта");
                 },
                 {PlacedWall(1, 1, kLeftTop), PlacedWall(2, 1, kBottom), PlacedWall(3, 2, kLeft)},
                 "изменение стены"}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support
