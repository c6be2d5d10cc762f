/*
 * Drives the select tool with clicks, drags and keys, and checks what ends up selected, what is
 * drawn and what the map and its history hold afterwards. Two tables share the objects of
 * kObjects: one of gestures that must leave the map as it was, one of deletions with the questions
 * they raise. The single tests between and after them follow a gesture halfway, where the state
 * while the button is held matters, or a chain of commands. Dialogs are answered by a script that
 * has to be filled before the key or command that opens them.
 */
#include <QAction>
#include <QColor>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "editor/tools/tool_manager.h"
#include "tests/editor/dialog_controls.h"
#include "tests/editor/selection_fixture.h"

namespace testing_support {
namespace {

using editor::Location;
using editor::Reply;
using Shown = ScriptedDialogs::Shown;

// The sides tell the walls apart in the expected lists, above all the two on (1, 1), which differ
// in nothing else there.
const TZRSides kLeft{sideLeft};
const TZRSides kBottom{sideBottom};
const TZRSides kTop{sideTop};

// Two walls share location (1, 1); a unit stands at (2, 2).
const std::vector<Placed> kObjects{PlacedWall(1, 1, kLeft), PlacedWall(2, 1, kBottom),
                                   PlacedUnit(2, 2), PlacedWall(1, 1, kTop),
                                   PlacedWall(3, 3, kLeft)};

struct GestureCase {
  const char* name;
  std::function<void(SelectionTest&)> gestures;
  // In map order, not in the order of the clicks: in ShiftClickAdds the wall on (2, 1) is clicked
  // first and still stands between the two on (1, 1).
  std::vector<Placed> selected;
};

void PrintTo(const GestureCase& row, std::ostream* out) {
  *out << row.name;
}

class GestureTest : public SelectionTest, public testing::WithParamInterface<GestureCase> {};

// What the pointer and the keys select; selecting is no step of the history.
TEST_P(GestureTest, SelectsTheObjectsOfTheLocationsChosen) {
  const GestureCase& row = GetParam();
  // The objects go straight onto the map, past the history, so the count of 0 and the unmodified
  // document below speak for the gestures.
  Place(window->Map(), kObjects);
  const Bytes before = Written(window->Map());
  row.gestures(*this);
  EXPECT_EQ(SelectedObjects(), row.selected);
  // Some rows pass through another mode, so this also checks that leaving it, or selecting all,
  // comes back to select mode.
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_EQ(window->Document().UndoStack().count(), 0);
  EXPECT_FALSE(window->Document().IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTest,
    testing::Values(
        GestureCase{"ClickTakesEveryObjectOfTheLocation",
                    [](SelectionTest& test) {
                      test.ClickAt({1, 1});
                    },
                    {PlacedWall(1, 1, kLeft), PlacedWall(1, 1, kTop)}},
        GestureCase{"ClickElsewhereTakesThatInstead",
                    [](SelectionTest& test) {
                      test.ClickAt({1, 1});
                      test.ClickAt({2, 1});
                    },
                    {PlacedWall(2, 1, kBottom)}},
        GestureCase{"ShiftClickAdds",
                    [](SelectionTest& test) {
                      test.ClickAt({2, 1});
                      test.ClickAt({1, 1}, Qt::ShiftModifier);
                    },
                    {PlacedWall(1, 1, kLeft), PlacedWall(2, 1, kBottom), PlacedWall(1, 1, kTop)}},
        GestureCase{"CtrlClickTakesOut",
                    [](SelectionTest& test) {
                      test.ClickAt({2, 1});
                      test.ClickAt({1, 1}, Qt::ShiftModifier);
                      test.ClickAt({1, 1}, Qt::ControlModifier);
                    },
                    {PlacedWall(2, 1, kBottom)}},
        GestureCase{"CtrlClickPutsIn",
                    [](SelectionTest& test) {
                      test.ClickAt({2, 1});
                      test.ClickAt({3, 3}, Qt::ControlModifier);
                    },
                    {PlacedWall(2, 1, kBottom), PlacedWall(3, 3, kLeft)}},
        GestureCase{"ClickOnAnEmptyLocationClears",
                    [](SelectionTest& test) {
                      test.ClickAt({1, 1});
                      test.ClickAt({6, 6});
                    },
                    {}},
        GestureCase{"DragTakesARectangleDrawnAnyWay",
                    [](SelectionTest& test) {
                      // Drawn from the upper right to the lower left, the rectangle still covers
                      // columns 1 to 3 and rows 1 to 2. The wall on (3, 3) is one row above it and
                      // stays out.
                      test.DragFrom({3, 2}, {1, 1});
                    },
                    {PlacedWall(1, 1, kLeft), PlacedWall(2, 1, kBottom), PlacedUnit(2, 2),
                     PlacedWall(1, 1, kTop)}},
        GestureCase{"ShiftDragAdds",
                    [](SelectionTest& test) {
                      test.ClickAt({3, 3});
                      // With Shift the rectangle joins what was selected before, so the wall on
                      // (3, 3) stays although it lies outside.
                      test.DragFrom({2, 1}, {2, 2}, Qt::ShiftModifier);
                    },
                    {PlacedWall(2, 1, kBottom), PlacedUnit(2, 2), PlacedWall(3, 3, kLeft)}},
        GestureCase{"CtrlDragTakesOutWhatItHeldAll",
                    [](SelectionTest& test) {
                      test.DragFrom({0, 0}, {3, 3});
                      // The drag starts on a selected wall, but with Ctrl held it draws a
                      // rectangle instead of moving the selection. All it covers is selected
                      // already, so the wall on (2, 1) and the unit on (2, 2) are taken out.
                      test.DragFrom({2, 1}, {2, 2}, Qt::ControlModifier);
                    },
                    {PlacedWall(1, 1, kLeft), PlacedWall(1, 1, kTop), PlacedWall(3, 3, kLeft)}},
        GestureCase{"EscapeClears",
                    [](SelectionTest& test) {
                      test.ClickAt({1, 1});
                      test.Choose("actLeaveMode");
                    },
                    {}},
        GestureCase{"SelectAll", [](SelectionTest& test) { test.Choose("mnSelectAll"); }, kObjects},
        GestureCase{"SelectAllLeavesAnotherMode",
                    [](SelectionTest& test) {
                      test.Choose("mnAddWall");
                      test.Choose("mnSelectAll");
                    },
                    kObjects},
        GestureCase{"AnotherModeLeavesTheSelectionBehind",
                    [](SelectionTest& test) {
                      test.ClickAt({1, 1});
                      // The selection is given up on entering the other mode, and coming back does
                      // not restore it.
                      test.Choose("mnEdit");
                      test.Choose("actLeaveMode");
                    },
                    {}}),
    [](const testing::TestParamInfo<GestureCase>& info) { return info.param.name; });

// The selected locations are tinted over the map's picture and the
// rectangle shows while it is dragged; the status bar counts the selection.
TEST_F(SelectionTest, SelectionIsDrawnAndCounted) {
  Place(window->Map(), kObjects);
  const QPoint corner = Middle({0, 0});
  PointAt(corner.x(), corner.y());
  // Press, move and release are sent one by one, since DragFrom would end the gesture before the
  // rectangle could be looked at. It has to start on an empty location: from a selected one it
  // would be a move.
  QTest::mousePress(&Image(), Qt::LeftButton, Qt::NoModifier, corner);
  PointAt(Middle({2, 1}).x(), Middle({2, 1}).y());
  EXPECT_EQ(Image().Layers().drag, (editor::LocationRect{{0, 0}, {2, 1}}));
  QTest::mouseRelease(&Image(), Qt::LeftButton, Qt::NoModifier, Middle({2, 1}));

  // The pointer is null while nothing is selected, so it has to be checked before it is followed.
  ASSERT_NE(Image().Layers().selected, nullptr);
  // Three objects are selected but two locations tinted, as the walls sharing (1, 1) give it once.
  // The status bar below counts objects and so says 3.
  EXPECT_EQ(*Image().Layers().selected, (std::vector<Location>{{1, 1}, {2, 1}}));
  EXPECT_FALSE(Image().Layers().drag.has_value());
  const QImage shown = Image().Shown();
  // The tint belongs to what the control shows: the middle of (2, 1) is coloured, that of (5, 5)
  // outside the selection stays white. The map's own picture holds no tint and still equals one
  // painted afresh.
  EXPECT_NE(shown.pixelColor(Middle({2, 1})), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(Middle({5, 5})), QColor(Qt::white));
  EXPECT_EQ(Picture(), PaintedAfresh());
  EXPECT_EQ(Text("lbStatusCount"), "Объектов на карте: 5, выделено: 3");
  EXPECT_EQ(Text("lbStatusHint"),
            "Перетащите выделение, чтобы сдвинуть; Delete — удалить; Esc — снять");
  EXPECT_EQ(Text("lbKeys"),
            "Стрелки — сдвинуть (Shift — на 10), X, Y — отразить, Z — повернуть, Ctrl+D — "
            "дублировать");

  Choose("actLeaveMode");
  EXPECT_EQ(Image().Layers().selected, nullptr);
  EXPECT_EQ(Text("lbStatusCount"), "Объектов на карте: 5");
  EXPECT_EQ(Text("lbStatusHint"), "Выберите действие в меню");
  EXPECT_EQ(Text("lbKeys"), "");
}

// Dragging a selected object moves the whole selection by the locations the
// pointer went, as one step; the tint goes along while the button is held.
TEST_F(SelectionTest, DraggingTheSelectionMovesItInOneStep) {
  Place(window->Map(), kObjects);
  ClickAt({1, 1});
  ClickAt({3, 3}, Qt::ShiftModifier);
  // Pressed without keys on a selected location, the button takes hold of the selection. The way
  // to (5, 4) is the offset (2, 1), applied to all three selected walls: those on (1, 1) go to (3,
  // 2). Until the release it exists just as the layer's offset.
  QTest::mousePress(&Image(), Qt::LeftButton, Qt::NoModifier, Middle({3, 3}));
  PointAt(Middle({5, 4}).x(), Middle({5, 4}).y());
  EXPECT_EQ(Image().Layers().selected_offset, (Location{2, 1}));
  EXPECT_EQ(Text("lbStatusHint"), "Сдвиг на X: 2  Y: 1");
  QTest::mouseRelease(&Image(), Qt::LeftButton, Qt::NoModifier, Middle({5, 4}));

  EXPECT_EQ(
      PlacedOn(window->Map()),
      (std::vector<Placed>{PlacedWall(3, 2, kLeft), PlacedWall(2, 1, kBottom), PlacedUnit(2, 2),
                           PlacedWall(3, 2, kTop), PlacedWall(5, 4, kLeft)}));
  EXPECT_EQ(window->Document().UndoStack().count(), 1);
  EXPECT_EQ(SelectedObjects().size(), 3u);
  // The offset has to return to zero with the release, because the selected locations now hold the
  // move; kept, it would tint the walls another (2, 1) further on.
  EXPECT_EQ(Image().Layers().selected_offset, (Location{0, 0}));
  EXPECT_EQ(*Image().Layers().selected, (std::vector<Location>{{3, 2}, {5, 4}}));
  EXPECT_EQ(Picture(), PaintedAfresh());
}

// Escape while the selection is dragged puts it back; the release then
// selects nothing else.
TEST_F(SelectionTest, EscapeEndsADragOfTheSelection) {
  Place(window->Map(), kObjects);
  ClickAt({1, 1});
  const Bytes before = Written(window->Map());
  QTest::mousePress(&Image(), Qt::LeftButton, Qt::NoModifier, Middle({1, 1}));
  PointAt(Middle({4, 4}).x(), Middle({4, 4}).y());
  // Leaving the mode comes between press and release, so the button is still down when the drag
  // ends. The release then falls on the empty location (4, 4), where a plain click would clear the
  // selection.
  Choose("actLeaveMode");
  QTest::mouseRelease(&Image(), Qt::LeftButton, Qt::NoModifier, Middle({4, 4}));
  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_EQ(SelectedObjects(),
            (std::vector<Placed>{PlacedWall(1, 1, kLeft), PlacedWall(1, 1, kTop)}));
}

// With a selection the arrows move it, Up one row up the map and Shift ten
// locations, one step each; without one they move the keyboard's location.
TEST_F(SelectionTest, ArrowsMoveTheSelectionAndElseTheCursor) {
  Place(window->Map(), {PlacedWall(1, 1, kLeft), PlacedWall(2, 2, kTop)});
  FocusMap();
  ClickAt({1, 1});
  // The wall goes from (1, 1) to (2, 1), then (2, 2), then ten to the left to (-8, 2). On (2, 2)
  // it shares the location with the other wall, which stays there: the selection holds objects,
  // not whatever stands on its locations.
  Press(Qt::Key_Right);
  Press(Qt::Key_Up);
  Press(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(PlacedOn(window->Map()),
            (std::vector<Placed>{PlacedWall(-8, 2, kLeft), PlacedWall(2, 2, kTop)}));
  EXPECT_EQ(window->Document().UndoStack().count(), 3);
  EXPECT_FALSE(window->View().Pointer().KeyboardUsed());

  // Without a selection the same key moves the keyboard's location instead, here to (1, 0), and
  // adds no step to the three.
  Press(Qt::Key_Escape);
  EXPECT_TRUE(window->Selected().Empty());
  Press(Qt::Key_Right);
  EXPECT_TRUE(window->View().Pointer().KeyboardUsed());
  EXPECT_EQ(window->View().Pointer().KeyboardCursor(), (Location{1, 0}));
  EXPECT_EQ(window->Document().UndoStack().count(), 3);
}

// The selection may leave the limits, as added objects may; the limits then
// hold it.
TEST_F(SelectionTest, MovesGoBeyondTheLimits) {
  window->Map().SetMaxX(20);
  Place(window->Map(), {PlacedWall(19, 1, kLeft)});
  FocusMap();
  ClickAt({19, 1});
  // Ten to the right of 19 is 29, nine past the limit of 20, and the move is neither refused nor
  // cut short.
  Press(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(PlacedOn(window->Map()), (std::vector<Placed>{PlacedWall(29, 1, kLeft)}));
  EXPECT_TRUE(window->Map().HasObjectsBeyondX(20));
}

// Delete deletes what is selected rather than choose delete mode; the
// question comes when it holds more than one object: the delete command's
// about one location, else the one about a rectangle.
struct DeleteCase {
  const char* name;
  std::function<void(SelectionTest&)> select;
  // Empty when no question is expected. An answer queued for such a row would stay unused, and
  // that fails the test.
  std::optional<Reply> reply;
  // Everything shown, in order. A second entry stands for the list window that follows the answer
  // No about a single location, and the test body queues a step for it.
  std::vector<Shown> asked;
  std::vector<Placed> left;
};

void PrintTo(const DeleteCase& row, std::ostream* out) {
  *out << row.name;
}

class DeleteSelectionTest : public SelectionTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteSelectionTest, DeleteKeyAsksAsTheDeleteCommandDoes) {
  const DeleteCase& row = GetParam();
  Place(window->Map(), kObjects);
  FocusMap();
  row.select(*this);
  if (row.reply) script.Answer(*row.reply);
  // Queued after the answer because the script is used in order. The list holds the two walls of
  // (1, 1), offers neither adding nor editing, and is closed without deleting, so the row expects
  // all objects to remain.
  if (row.asked.size() > 1) {
    script.Close([](QDialog& list) {
      EXPECT_EQ(Lines(list, "lbObjects").size(), 2u);
      EXPECT_TRUE(FindIn<QWidget>(list, "btnAdd").isHidden());
      EXPECT_TRUE(FindIn<QWidget>(list, "btnEdit").isHidden());
    });
  }
  Press(Qt::Key_Delete);
  EXPECT_EQ(script.Record(), row.asked);
  EXPECT_EQ(PlacedOn(window->Map()), row.left);
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
  // A deletion is one step however many objects it takes; one called off leaves no step at all.
  EXPECT_EQ(window->Document().UndoStack().count(), row.left == kObjects ? 0 : 1);
}

const Shown kAboutTheLocation{Shown::Confirm,
                              "В этой локации более одного объекта. Хотите удалить их все?"};
const Shown kAboutTheRectangle{Shown::Confirm,
                               "В выделенной области 3 объекта. Хотите удалить их все?"};

INSTANTIATE_TEST_SUITE_P(
    Deletes, DeleteSelectionTest,
    testing::Values(DeleteCase{"OneObjectWithoutAQuestion",
                               [](SelectionTest& test) {
                                 test.ClickAt({3, 3});
                               },
                               std::nullopt,
                               {},
                               {PlacedWall(1, 1, kLeft), PlacedWall(2, 1, kBottom),
                                PlacedUnit(2, 2), PlacedWall(1, 1, kTop)}},
                    DeleteCase{
                        "OneLocationYes",
                        [](SelectionTest& test) {
                          test.ClickAt({1, 1});
                        },
                        Reply::Yes,
                        {kAboutTheLocation},
                        {PlacedWall(2, 1, kBottom), PlacedUnit(2, 2), PlacedWall(3, 3, kLeft)}},
                    DeleteCase{"OneLocationNoOffersTheListToDeleteFrom",
                               [](SelectionTest& test) {
                                 test.ClickAt({1, 1});
                               },
                               Reply::No,
                               {kAboutTheLocation, {Shown::Window, "TfrmObjectsList"}},
                               kObjects},
                    DeleteCase{"OneLocationCancel",
                               [](SelectionTest& test) {
                                 test.ClickAt({1, 1});
                               },
                               Reply::Cancel,
                               {kAboutTheLocation},
                               kObjects},
                    DeleteCase{"RectangleYes",
                               [](SelectionTest& test) {
                                 // Columns 2 to 3 and rows 1 to 3 hold the wall on (2, 1), the
                                 // unit on (2, 2) and the wall on (3, 3): the 3 objects the
                                 // question names.
                                 test.DragFrom({2, 1}, {3, 3});
                               },
                               Reply::Yes,
                               {kAboutTheRectangle},
                               {PlacedWall(1, 1, kLeft), PlacedWall(1, 1, kTop)}},
                    DeleteCase{"RectangleNoKeepsThem",
                               [](SelectionTest& test) {
                                 test.DragFrom({2, 1}, {3, 3});
                               },
                               Reply::No,
                               {kAboutTheRectangle},
                               kObjects}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

// The commands on the selection are offered with one; their keys reach them
// while the map has the keyboard, each change one step.
TEST_F(SelectionTest, KeysReachTheCommandsOfTheSelection) {
  Place(window->Map(), {PlacedWall(1, 1, kLeft), PlacedWall(2, 1, kBottom)});
  const std::vector<const char*> on_selection{"mnCut",     "mnCopy",    "mnDuplicate",
                                              "mnMirrorX", "mnMirrorY", "mnRotate"};
  // Pasting and selecting all need no selection to begin with, so those two are offered from the
  // start, unlike the six in the list.
  for (const char* item : on_selection) EXPECT_FALSE(Find<QAction>(item).isEnabled()) << item;
  EXPECT_TRUE(Find<QAction>("mnPaste").isEnabled());
  EXPECT_TRUE(Find<QAction>("mnSelectAll").isEnabled());

  FocusMap();
  Press(Qt::Key_A, Qt::ControlModifier);
  for (const char* item : on_selection) EXPECT_TRUE(Find<QAction>(item).isEnabled()) << item;
  Press(Qt::Key_C, Qt::ControlModifier);
  // The paste goes to the pointer and selects what it added, so the keys that follow act on the
  // copies and the first two walls stay as they were.
  PointAt(Middle({5, 5}).x(), Middle({5, 5}).y());
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(SelectedObjects(),
            (std::vector<Placed>{PlacedWall(5, 5, kLeft), PlacedWall(6, 5, kBottom)}));
  // X swaps the copies: the left side becomes a right one on (6, 5), the bottom one goes to (5,
  // 5). Y makes that bottom a top. Z turns clockwise: the right side on (6, 5) becomes a bottom on
  // (5, 5), and the top on (5, 5) a right on (5, 6).
  Press(Qt::Key_X);
  Press(Qt::Key_Y);
  Press(Qt::Key_Z);
  PointAt(Middle({8, 8}).x(), Middle({8, 8}).y());
  // The duplicate at (8, 8) becomes the selection, so the cut takes it away again and leaves the
  // turned copies. Copying adds no step, which makes six in all.
  Press(Qt::Key_D, Qt::ControlModifier);
  Press(Qt::Key_X, Qt::ControlModifier);
  std::vector<std::string> steps;
  const QUndoStack& history = window->Document().UndoStack();
  for (int i = 0; i < history.count(); ++i) steps.push_back(history.text(i).toStdString());
  EXPECT_EQ(steps, (std::vector<std::string>{"вставка объектов", "отражение по горизонтали",
                                             "отражение по вертикали", "поворот на 90°",
                                             "дублирование объектов", "вырезание объектов"}));
  EXPECT_EQ(PlacedOn(window->Map()),
            (std::vector<Placed>{PlacedWall(1, 1, kLeft), PlacedWall(2, 1, kBottom),
                                 PlacedWall(5, 5, kBottom), PlacedWall(5, 6, {sideRight})}));
  EXPECT_TRUE(window->Selected().Empty());
}

// A key two commands shared would choose neither.
TEST_F(SelectionTest, NoTwoCommandsShareAKey) {
  std::map<std::string, std::string> command_of;
  for (const QAction* action : window->findChildren<QAction*>()) {
    // An action may have several keys and all of them count; one without keys adds nothing.
    for (const QKeySequence& key : action->shortcuts()) {
      const std::string name = action->objectName().toStdString();
      // When the key is taken, emplace changes nothing and `place` points to the command that had
      // it first, so the message names both.
      const auto [place, added] = command_of.emplace(key.toString().toStdString(), name);
      EXPECT_TRUE(added) << place->first << ": " << place->second << " and " << name;
    }
  }
  // toString() gives the portable text, the same on every platform. Looking up a key no command
  // has would add an empty name, and the comparison would fail.
  EXPECT_EQ(command_of["Ctrl+D"], "mnDuplicate");
  EXPECT_EQ(command_of["Del"], "mnDeleteObject");
}

// Shift+Delete is not Delete: it cuts where the desktop gives "Вырезать"
// that key, and otherwise leaves the selection as it is; it never asks.
TEST_F(SelectionTest, ShiftDeleteIsLeftToCut) {
  Place(window->Map(), kObjects);
  FocusMap();
  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(script.Record(), std::vector<Shown>{});
  // Qt's keys for Cut depend on the platform, so the expected result is worked out from them:
  // either all five objects go in one step, or nothing happens.
  const bool cuts = QKeySequence::keyBindings(QKeySequence::Cut)
                        .contains(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  EXPECT_EQ(PlacedOn(window->Map()), cuts ? std::vector<Placed>{} : kObjects);
  const QUndoStack& history = window->Document().UndoStack();
  EXPECT_EQ(history.count(), cuts ? 1 : 0);
  if (cuts) {
    EXPECT_EQ(history.text(0).toStdString(), "вырезание объектов");
  }
}

// Without a selection Delete chooses delete mode, as it always did.
TEST_F(SelectionTest, DeleteKeyWithoutASelectionChoosesDeleteMode) {
  Place(window->Map(), kObjects);
  FocusMap();
  Press(Qt::Key_Delete);
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emDelete);
}

// Objects that leave the map leave the selection: deleted, cut, or added by a
// step that is undone; another map starts without one.
TEST_F(SelectionTest, ObjectsThatLeaveTheMapLeaveTheSelection) {
  Place(window->Map(), kObjects);
  ClickAt({3, 3});
  Choose("mnCut");
  EXPECT_TRUE(window->Selected().Empty());
  // Undoing the cut brings the wall back to the map but not into the selection.
  window->Document().UndoStack().undo();
  EXPECT_TRUE(window->Selected().Empty());
  PointAt(Middle({6, 6}).x(), Middle({6, 6}).y());
  Choose("mnPaste");
  EXPECT_EQ(SelectedObjects(), (std::vector<Placed>{PlacedWall(6, 6, kLeft)}));
  // The pasted wall was selected when it was added. Undo takes it off the map, so the selection
  // has to let go of it and its tint has to disappear too.
  window->Document().UndoStack().undo();
  EXPECT_TRUE(window->Selected().Empty());
  EXPECT_EQ(Image().Layers().selected, nullptr);

  // Both steps are undone by now, so the history is back at its start. All objects are selected
  // first, so the new map has a selection to drop.
  Choose("mnSelectAll");
  Choose("mnNew");
  EXPECT_TRUE(window->Selected().Empty());
}

}  // namespace
}  // namespace testing_support
