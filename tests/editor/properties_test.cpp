#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QUndoStack>
#include <string>
#include <vector>

#include "editor/settings.h"
#include "tests/editor/dialog_controls.h"
#include "tests/editor/selection_fixture.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

const TZRSides kLeftTop{sideLeft, sideTop};

class PropertiesTest : public SelectionTest {
 protected:
  QDockWidget& Dock() const { return Find<QDockWidget>("dkProperties"); }
  std::string DockText(const char* label) const {
    return FindIn<QLabel>(Dock(), label).text().toStdString();
  }
  // The page the dock shows: its nothing label, its wall page or its summary.
  const QWidget* Page() const {
    return FindIn<QStackedWidget>(Dock(), "stProperties").currentWidget();
  }
  QCheckBox& Box(const char* name) const { return FindIn<QCheckBox>(Dock(), name); }
  QComboBox& DoorState(int part) const {
    return FindIn<QComboBox>(Dock(),
                             QStringLiteral("cbDoorState%1").arg(part).toLatin1().constData());
  }

  // A wall with its left and top sides, a closed door on the left and an
  // open one on the top.
  void PlaceWallWithDoors() {
    std::unique_ptr<TZRWall> wall = WallAt(5, 7);
    for (const auto& [side, closed] : {std::pair{sideLeft, true}, std::pair{sideTop, false}}) {
      auto door = std::make_unique<TZRDoor>();
      door->SetSides({side});
      door->SetClosed(closed);
      wall->Parts().AddPart(std::move(door));
    }
    window->Map().Add(std::move(wall));
  }
};

// Hidden at first so that the map keeps the window's width; "Вид →
// Свойства" shows it, and the choice is remembered.
TEST_F(PropertiesTest, ShownFromTheViewMenuAndRemembered) {
  EXPECT_FALSE(Find<QAction>("itProperties").isChecked());
  EXPECT_TRUE(Dock().isHidden());
  Choose("itProperties");
  EXPECT_FALSE(Dock().isHidden());
  EXPECT_EQ(Dock().windowTitle().toStdString(), "Свойства");
  EXPECT_TRUE(editor::OpenSettings()->value("view/properties").toBool());
  window = std::make_unique<TfrmZorvanMapEditor>(QuietClock());
  EXPECT_FALSE(Dock().isHidden());
  EXPECT_TRUE(Find<QAction>("itProperties").isChecked());
  Dock().close();
  EXPECT_FALSE(Find<QAction>("itProperties").isChecked());
  EXPECT_FALSE(editor::OpenSettings()->value("view/properties").toBool());
}

// One wall: its location, its sides checked and a line per door naming its
// sides with its state.
TEST_F(PropertiesTest, OneWallShowsItsLocationSidesAndDoors) {
  PlaceWallWithDoors();
  Choose("itProperties");
  EXPECT_EQ(Page()->objectName().toStdString(), "lbNothingSelected");
  ClickAt({5, 7});
  EXPECT_EQ(DockText("lbWallLocation"), "X: 5  Y: 7");
  EXPECT_EQ(TickedSides(Dock()), kLeftTop);
  EXPECT_EQ(DoorState(0).currentText().toStdString(), "Закрыта");
  EXPECT_EQ(DoorState(1).currentText().toStdString(), "Открыта");
  EXPECT_EQ(DockText("lbPart0"), "Дверь: Слева");
  EXPECT_EQ(DockText("lbPart1"), "Дверь: Сверху");
  EXPECT_TRUE(FindIn<QLabel>(Dock(), "lbNoParts").isHidden());
}

// A side box and a door's state change the wall, each as one step that undo
// takes back, the dock following.
TEST_F(PropertiesTest, ChangesInTheDockAreStepsUndoTakesBack) {
  PlaceWallWithDoors();
  Choose("itProperties");
  ClickAt({5, 7});
  const Bytes before = Written(window->Map());
  Box("chbBottom").click();
  const auto& wall = static_cast<const TZRWall&>(*window->Map().GetItem(0));
  EXPECT_EQ(wall.Sides(), (TZRSides{sideLeft, sideTop, sideBottom}));
  DoorState(1).setFocus();
  QTest::keyClick(&DoorState(1), Qt::Key_Down);
  EXPECT_TRUE(static_cast<const TZRDoor&>(*wall.Parts().GetItem(1)).Closed());
  EXPECT_EQ(window->Document().UndoStack().count(), 2);
  EXPECT_EQ(window->Document().UndoStack().text(1).toStdString(), "изменение стены");
  EXPECT_EQ(Picture(), PaintedAfresh());

  window->Document().UndoStack().undo();
  EXPECT_EQ(DoorState(1).currentText().toStdString(), "Открыта");
  window->Document().UndoStack().undo();
  EXPECT_FALSE(Box("chbBottom").isChecked());
  EXPECT_EQ(Dump(Written(window->Map())), Dump(before));
  EXPECT_EQ(Picture(), PaintedAfresh());
}

// A click in the dock leaves the keyboard with the map, so Delete then
// deletes the wall rather than choose delete mode.
TEST_F(PropertiesTest, ClickingInTheDockLeavesTheKeysWithTheMap) {
  PlaceWallWithDoors();
  Choose("itProperties");
  FocusMap();
  ClickAt({5, 7});
  QTest::mouseClick(&Box("chbRight"), Qt::LeftButton);
  QTest::mouseClick(&DoorState(0), Qt::LeftButton);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  EXPECT_EQ(window->Document().UndoStack().count(), 1);
  EXPECT_EQ(QApplication::focusWidget(), &Image());
  Press(Qt::Key_Delete);
  EXPECT_EQ(window->Map().Count(), 0);
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
}

// Several objects, or one that is no wall: their count and classes.
TEST_F(PropertiesTest, SeveralObjectsShowTheirCountAndClasses) {
  Place(window->Map(), {PlacedWall(1, 1, kLeftTop), PlacedUnit(2, 1), PlacedWall(2, 2, kLeftTop)});
  Choose("itProperties");
  DragFrom({1, 1}, {2, 2});
  EXPECT_EQ(DockText("lbSelectionSummary"), "Выделено: 3 объекта\nСтена: 2\nЮнит: 1");
  ClickAt({2, 1});
  EXPECT_EQ(DockText("lbSelectionSummary"), "Выделено: 1 объект\nX: 2  Y: 1\nЮнит: 1");
  Choose("actLeaveMode");
  EXPECT_EQ(Page()->objectName().toStdString(), "lbNothingSelected");
}

}  // namespace
}  // namespace testing_support
