#include <QAction>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <string>
#include <vector>

#include "editor/settings.h"
#include "editor/view/image_control.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/process.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

// A wall line at x = 4 met from the left: walls on column 3, rows 0 to 6,
// with their right sides; the one on row 4 has a closed door in that side.
class PlayTest : public EditorTest {
 protected:
  PlayTest() {
    for (std::int32_t y = 0; y <= 6; ++y) {
      auto wall = WallAt(3, y);
      wall->SetSides({sideRight});
      if (y == 4) {
        auto door = std::make_unique<TZRDoor>();
        door->SetSides({sideRight});
        door->SetClosed(true);
        wall->Parts().AddPart(std::move(door));
      }
      window->Map().Add(std::move(wall));
    }
  }

  editor::ImageControl& Image() const { return Find<editor::ImageControl>("imMap"); }
  // The key held down for `seconds` of frames at 60 a second.
  void Hold(Qt::Key key, double seconds) {
    QTest::keyPress(&Image(), key);
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      window->Play().Advance(1.0 / 60);
    }
    QTest::keyRelease(&Image(), key);
  }
  play::Location UnitAt() const { return window->Play().Session().UnitLocation(); }
};

// The unit starts under the pointer, walks into the wall and stops, opens
// the door with Space and walks through; the edited map and its history are
// as they were.
TEST_F(PlayTest, UnitWalksTheLevelByTheWallRulesAndLeavesTheMapAsItWas) {
  const Bytes before = Written(window->Map());
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  PointAt(45, 401 - 45);
  Choose("itPlay");
  ASSERT_TRUE(window->Play().Active());
  EXPECT_EQ(Text("lbMode"), "Проверка карты");
  EXPECT_TRUE(Find<QDoubleSpinBox>("seSpeed").isVisible());
  EXPECT_EQ(UnitAt(), (play::Location{1, 1}));

  Hold(Qt::Key_D, 1.0);
  EXPECT_EQ(UnitAt(), (play::Location{3, 1})) << "stopped at the wall";
  EXPECT_EQ(Text("lbStatusLocation"), "X: 3  Y: 1");
  Hold(Qt::Key_Up, 0.75);
  EXPECT_EQ(UnitAt(), (play::Location{3, 4}));
  Hold(Qt::Key_Right, 0.5);
  EXPECT_EQ(UnitAt(), (play::Location{3, 4})) << "held by the closed door";
  QTest::keyClick(&Image(), Qt::Key_Space);
  Hold(Qt::Key_Right, 0.5);
  EXPECT_EQ(UnitAt(), (play::Location{5, 4})) << "through the door it opened";
  ASSERT_TRUE(Image().Layers().unit.has_value());
  EXPECT_EQ(Image().Layers().unit->x, window->Play().Session().PositionX());
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect) << "W steered and chose no mode";

  QTest::keyClick(&Image(), Qt::Key_F5);
  EXPECT_FALSE(window->Play().Active());
  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_FALSE(window->Document().UndoStack().canUndo());
  EXPECT_EQ(Picture(), PaintedAfresh());
  EXPECT_FALSE(Image().Layers().unit.has_value());
  EXPECT_TRUE(script.Record().empty());
}

// Play mode and zrmtool walk play a level alike: the same script from the
// same start ends on the same spot.
TEST_F(PlayTest, WalksAsZrmtoolWalkDoes) {
  const QString level = PathOf("level.zrm");
  window->Files().SaveMap(level);
  PointAt(45, 401 - 45);
  Choose("itPlay");
  Hold(Qt::Key_Right, 1.0);
  Hold(Qt::Key_Up, 0.75);
  Hold(Qt::Key_Right, 0.5);
  QTest::keyClick(&Image(), Qt::Key_Space);
  Hold(Qt::Key_Right, 0.5);
  const play::PlaySession& session = window->Play().Session();
  const ProcessResult walk = RunProcess(
      ZRMTOOL_PROGRAM,
      {"walk", level.toStdString(), "--from", "1,1", "--keys", "R:1 U:0.75 R:0.5 space R:0.5"});
  ASSERT_EQ(walk.status, 0) << walk.err;
  const std::string end = QStringLiteral("end: %1,%2 location %3,%4")
                              .arg(session.PositionX(), 0, 'f', 2)
                              .arg(session.PositionY(), 0, 'f', 2)
                              .arg(UnitAt().x)
                              .arg(UnitAt().y)
                              .toStdString();
  EXPECT_EQ(walk.out.substr(0, walk.out.find('\n')), end);
}

// Home puts a unit back where play started; the library's rules, chosen in
// the menu and remembered, move it as a game built on them alone does, and
// the status bar says which rules move it. Play draws no outline of the
// location under the pointer.
TEST_F(PlayTest, HomeReturnsTheUnitAndTheMenuChoosesTheRules) {
  PointAt(45, 401 - 45);
  Choose("itPlay");
  EXPECT_EQ(Text("lbStatusHint"), "Правила движения: точные");
  EXPECT_EQ(Text("lbKeys"), "Стрелки или WASD — ход, пробел — двери, Home — к началу, Esc — выход");
  EXPECT_FALSE(Image().Layers().hover.has_value());
  Hold(Qt::Key_Up, 1.0);
  EXPECT_EQ(UnitAt(), (play::Location{1, 5}));
  QTest::keyClick(&Image(), Qt::Key_Home);
  EXPECT_EQ(UnitAt(), (play::Location{1, 1}));
  QTest::keyClick(&Image(), Qt::Key_Escape);
  EXPECT_EQ(Text("lbKeys"), "");

  Choose("itLibraryRules");
  EXPECT_TRUE(editor::OpenSettings()->value("play/libraryRules").toBool());
  Choose("itPlay");
  EXPECT_EQ(Text("lbStatusHint"), "Правила движения: библиотеки");
  EXPECT_EQ(window->Play().Session().Rules(), play::MovementRules::Library);
}

TEST_F(PlayTest, EscapeOrAnyEditingCommandEndsPlay) {
  PointAt(45, 401 - 45);
  Choose("itPlay");
  Find<QAction>("actLeaveMode").trigger();
  QTest::keyClick(&Image(), Qt::Key_Escape);
  EXPECT_FALSE(window->Play().Active());
  Choose("itPlay");
  ASSERT_TRUE(window->Play().Active());
  Choose("mnDeleteObject");
  EXPECT_FALSE(window->Play().Active());
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emDelete);
}

// A map opened from the recent files, as one dropped on the window, is
// opened the way Open does it: play ends.
TEST_F(PlayTest, OpeningARecentFileEndsPlay) {
  const QString file = PathOf("level.zrm");
  window->Files().SaveMap(file);
  PointAt(45, 401 - 45);
  Choose("itPlay");
  ASSERT_TRUE(window->Play().Active());
  emit Find<QMenu>("mnRecent").aboutToShow();
  Find<QAction>("mnRecent1").trigger();
  EXPECT_FALSE(window->Play().Active());
  EXPECT_EQ(window->Document().FilePath(), file);
}

// A start beyond the limits moves to the nearest location within them, and
// the status bar says where play began.
TEST_F(PlayTest, StartBeyondTheLimitsMovesToTheNearestLocationWithinThem) {
  window->Map().SetMaxX(5);
  window->Map().SetMaxY(6);
  const struct {
    editor::Location pointer;
    editor::Location start;
    const char* said;
  } cases[] = {
      {{8, 2}, {5, 2}, "Начало перенесено в пределы карты: 5, 2"},
      {{2, 9}, {2, 6}, "Начало перенесено в пределы карты: 2, 6"},
      {{8, 9}, {5, 6}, "Начало перенесено в пределы карты: 5, 6"},
      {{4, 5}, {4, 5}, ""},
  };
  auto& bar = Find<QStatusBar>("StatusBar");
  for (const auto& c : cases) {
    bar.clearMessage();
    PointAt(c.pointer.x * 30 + 15, 401 - (c.pointer.y * 30 + 15));
    Choose("itPlay");
    ASSERT_TRUE(window->Play().Active()) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(UnitAt(), (play::Location{c.start.x, c.start.y}));
    EXPECT_EQ(bar.currentMessage(), QString::fromUtf8(c.said));
    Choose("itPlay");
    EXPECT_FALSE(window->Play().Active());
  }
  EXPECT_TRUE(script.Record().empty());
}

// Clicks choose the start, then the target: the reachable locations are
// shaded and the shortest path drawn.
TEST_F(PlayTest, ReachShadesWhatTheStartReachesAndMeasuresThePath) {
  window->Map().SetMaxX(5);
  window->Map().SetMaxY(6);
  Choose("itReach");
  ClickLocation(1, 1);
  ASSERT_NE(window->ShownReach(), nullptr);
  EXPECT_EQ(window->ShownReach()->Count(), 4u * 7u);
  EXPECT_EQ(Text("lbStatusCount"), "Достижимо локаций: 28");
  ClickLocation(5, 4);
  EXPECT_EQ(Text("lbStatusHint"), "Локация X: 5  Y: 4 недостижима");
  EXPECT_TRUE(Image().Layers().path.empty());
  ClickLocation(1, 1);
  ClickLocation(2, 6);
  EXPECT_EQ(Text("lbStatusHint"), "Локация X: 2  Y: 6 достижима за 6 шагов");
  EXPECT_EQ(Image().Layers().path.size(), 7u);

  // The overlay follows every change: without the wall with the door the
  // line is open.
  Choose("mnDeleteObject");
  ClickLocation(3, 4);
  EXPECT_EQ(window->ShownReach()->Count(), 6u * 7u);
  window->Document().UndoStack().undo();
  EXPECT_EQ(window->ShownReach()->Count(), 4u * 7u);
  Choose("itReach");
  EXPECT_EQ(window->ShownReach(), nullptr);
  EXPECT_TRUE(script.Record().empty());
}

}  // namespace
}  // namespace testing_support
