/*
 * Drives the editor window through menu commands and map clicks and checks its undo history by
 * comparing the map's written bytes. Actions for the dialogs and questions are queued in the
 * script before the command that opens them, in the order the windows appear. The table rows each
 * run one command and expect one step; another test cancels its commands and expects none; the
 * random sessions make a long history, undo it to the start and redo it to the end.
 */
#include <QAction>
#include <QDialog>
#include <QRadioButton>
#include <QUndoStack>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/editor/dialog_controls.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/typing.h"

namespace testing_support {
namespace {

using editor::Reply;
using Shown = ScriptedDialogs::Shown;

const TZRSides kLeftTop{sideLeft, sideTop};
const TZRSides kBottom{sideBottom};

// One row: the map's starting objects, the command and the step's name. The action takes the base
// fixture because the class that opens up its clicks comes later, so the helpers cast to it.
struct UndoCase {
  const char* name;
  std::vector<Placed> before;
  // Scripts the windows and drives the editor through one command.
  std::function<void(EditorTest&, ScriptedDialogs&)> act;
  std::string step;  // the step's name in the menu
};

void PrintTo(const UndoCase& row, std::ostream* out) {
  *out << row.name;
}

// The window driven by the rows and by a random session, as a user does.
class WindowDriver : public EditorTest {
 public:
  using EditorTest::Choose;
  using EditorTest::ClickLocation;
};

class UndoTest : public WindowDriver, public testing::WithParamInterface<UndoCase> {
 protected:
  QAction& Undo() const { return Find<QAction>("mnUndo"); }
  QAction& Redo() const { return Find<QAction>("mnRedo"); }
};

// One command is one step: undo gives back the map's very bytes and the
// picture of them, redo the bytes after the command.
TEST_P(UndoTest, EachCommandIsOneStepThatUndoAndRedoTakeBackAndForth) {
  const UndoCase& row = GetParam();
  Place(window->Map(), row.before);
  const Bytes before = Written(window->Map());
  EXPECT_FALSE(Undo().isEnabled());
  EXPECT_EQ(Undo().text().toStdString(), "Отменить");

  row.act(*this, script);
  const Bytes after = Written(window->Map());
  // A command that changed nothing would let the undo check pass for no reason, so the test stops
  // here.
  ASSERT_NE(after, before);
  EXPECT_EQ(window->Document().UndoStack().count(), 1);
  EXPECT_EQ(Undo().text().toStdString(), "Отменить " + row.step);
  EXPECT_TRUE(Undo().isEnabled());
  EXPECT_FALSE(Redo().isEnabled());

  Undo().trigger();
  EXPECT_EQ(Dump(Written(window->Map())), Dump(before));
  EXPECT_EQ(Picture(), PaintedAfresh());
  EXPECT_EQ(Redo().text().toStdString(), "Повторить " + row.step);
  EXPECT_FALSE(Undo().isEnabled());

  Redo().trigger();
  EXPECT_EQ(Dump(Written(window->Map())), Dump(after));
  EXPECT_EQ(Picture(), PaintedAfresh());
}

// The lambda keeps the bare pointer and runs only when the dialog opens, so the text must live
// until then; the rows pass literals. A count of 1 gives the step its singular name, 4 the plural
// one, and both are one step.
void AddWallAt(EditorTest& test, ScriptedDialogs& script, const char* copies) {
  script.Press("btnOk", [copies](QDialog& dialog) {
    TickSides(dialog, kLeftTop);
    TypeInto(dialog, "seCopyX", copies);
  });
  static_cast<WindowDriver&>(test).Choose("mnAddWall");
  static_cast<WindowDriver&>(test).ClickLocation(5, 7);
}

void ClickIn(EditorTest& test, const char* command) {
  static_cast<WindowDriver&>(test).Choose(command);
  static_cast<WindowDriver&>(test).ClickLocation(5, 7);
}

void ChooseMenu(EditorTest& test, const char* command) {
  static_cast<WindowDriver&>(test).Choose(command);
}

// The map options with a location size of 20 and the limits typed.
ScriptedDialogs::WindowAction Options(const char* max_x, const char* max_y) {
  return [max_x, max_y](QDialog& dialog) {
    TypeInto(dialog, "seLocationSize", "20");
    TypeInto(dialog, "seMaxX", max_x);
    TypeInto(dialog, "seMaxY", max_y);
  };
}

// The last argument turns each row's name into the test's name, so names must be unique and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, UndoTest,
    testing::Values(
        UndoCase{"AddOneWall",
                 {PlacedWall(1, 1, kBottom)},
                 [](EditorTest& test, ScriptedDialogs& script) { AddWallAt(test, script, "1"); },
                 "добавление стены"},
        UndoCase{"AddWithCopies",
                 {PlacedWall(1, 1, kBottom)},
                 [](EditorTest& test, ScriptedDialogs& script) { AddWallAt(test, script, "4"); },
                 "добавление стен"},
        UndoCase{"DeleteTheOnlyObject",
                 {PlacedWall(1, 1, kBottom), PlacedWall(5, 7, kLeftTop), PlacedWall(2, 2, kBottom)},
                 [](EditorTest& test, ScriptedDialogs&) { ClickIn(test, "mnDeleteObject"); },
                 "удаление объекта"},
        UndoCase{"DeleteEveryObjectOfTheLocation",
                 {PlacedWall(5, 7, kBottom), PlacedWall(1, 1, kBottom), PlacedUnit(5, 7),
                  PlacedWall(5, 7, kLeftTop)},
                 [](EditorTest& test, ScriptedDialogs& script) {
                   // Three of the four objects lie at (5, 7), so the command asks before deleting
                   // them. The wall at (1, 1) comes second in the order, and an undo that merely
                   // appended the three would change that order.
                   script.Answer(Reply::Yes);
                   ClickIn(test, "mnDeleteObject");
                 },
                 "удаление объектов"},
        UndoCase{"DeleteFromTheList",
                 {PlacedWall(5, 7, kBottom), PlacedWall(1, 1, kBottom), PlacedWall(5, 7, kLeftTop)},
                 [](EditorTest& test, ScriptedDialogs& script) {
                   script.Close([](QDialog& list) {
                     SelectLine(list, "lbObjects", 0);
                     Click(list, "btnDelete");
                   });
                   ClickIn(test, "mnEdit");
                 },
                 "удаление объекта"},
        UndoCase{"AddFromTheList",
                 {PlacedWall(5, 7, kBottom)},
                 [](EditorTest& test, ScriptedDialogs& script) {
                   // btnAdd is clicked while the list is still open, and the add dialog opens
                   // inside that click, so its action is queued second.
                   script.Close([](QDialog& list) { Click(list, "btnAdd"); })
                       .Press("btnOk", [](QDialog& dialog) {
                         TickSides(dialog, kLeftTop);
                         TypeInto(dialog, "seCopyX", "1");
                       });
                   ClickIn(test, "mnEdit");
                 },
                 "добавление стены"},
        UndoCase{"EditAWallInTheWallDialog",
                 {PlacedWall(1, 1, kBottom), PlacedWall(5, 7, kLeftTop)},
                 [](EditorTest& test, ScriptedDialogs& script) {
                   script
                       .Close([](QDialog& list) {
                         SelectLine(list, "lbObjects", 0);
                         Click(list, "btnEdit");
                       })
                       .Press("btnOk", [](QDialog& dialog) {
                         TickSides(dialog, kBottom);
                         TypeInto(dialog, "spX", "9");
                       });
                   ClickIn(test, "mnEdit");
                 },
                 "изменение стены"},
        UndoCase{"MapOptions",
                 {PlacedWall(5, 7, kLeftTop)},
                 [](EditorTest& test, ScriptedDialogs& script) {
                   script.Press("btnOk", Options("50", "60"));
                   ChooseMenu(test, "itMapOptions");
                 },
                 "изменение параметров карты"},
        UndoCase{"MapOptionsAppliedUpToARefusal",
                 {PlacedWall(45, 7, kLeftTop)},
                 [](EditorTest& test, ScriptedDialogs& script) {
                   // The wall at x 45 lies beyond the limit of 44 typed here. The row still
                   // expects changed bytes and one step, so whatever was applied before the
                   // refusal must be undoable.
                   script.Press("btnOk", Options("44", "60"));
                   ChooseMenu(test, "itMapOptions");
                 },
                 "изменение параметров карты"}),
    [](const testing::TestParamInfo<UndoCase>& info) { return info.param.name; });

TEST_F(EditorTest, CancelledCommandsLeaveNoStep) {
  Place(window->Map(), {PlacedWall(5, 7, kLeftTop)});
  // Five entries serve four commands: adding, deleting and map options take one each, while
  // editing takes two, the list and the wall dialog opened from it.
  script
      .Close()                    // the add dialog
      .Answer(Reply::Cancel)      // delete: the question about the walls there
      .Close()                    // map options
      .Close([](QDialog& list) {  // edit: the list, the wall dialog closed
        SelectLine(list, "lbObjects", 0);
        Click(list, "btnEdit");
      })
      .Close();
  // Joins the wall placed above at (5, 7); with two there the delete command has a question for
  // Cancel to answer.
  Place(window->Map(), {PlacedWall(5, 7, kBottom)});
  Choose("mnAddWall");
  ClickLocation(2, 2);
  Choose("mnDeleteObject");
  ClickLocation(5, 7);
  Choose("itMapOptions");
  Choose("mnEdit");
  ClickLocation(5, 7);
  EXPECT_EQ(window->Document().UndoStack().count(), 0);
  EXPECT_FALSE(window->Document().IsModified());
}

// What a random session does, step by step, through the real window.
class RandomSession {
 public:
  // The same seed repeats the same draws. The session keeps references, so it must not outlive the
  // window it was given.
  RandomSession(EditorTest& test, ScriptedDialogs& script, TfrmZorvanMapEditor& window,
                unsigned seed)
      : test_(static_cast<WindowDriver&>(test)), script_(script), window_(window), random_(seed) {}

  // Of ten equally likely draws, 0 to 3 add, 4 and 5 delete, 6 to 8 edit and 9 changes the map
  // options.
  void Step() {
    switch (Pick(0, 9)) {
      case 0:
      case 1:
      case 2:
      case 3:
        Add();
        break;
      case 4:
      case 5:
        Delete();
        break;
      case 6:
      case 7:
      case 8:
        Edit();
        break;
      default:
        Options();
        break;
    }
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  TZRSides AnySides() { return TZRSides::FromByte(static_cast<std::uint8_t>(Pick(0, 15))); }
  int WallsAt(editor::Location at) const { return window_.Map().GetObjectsAt(at.x, at.y)->Count(); }
  editor::Location AnyLocation() { return {Pick(0, 6), Pick(0, 5)}; }

  void Add() {
    const editor::Location at = AnyLocation();
    // A location that already has walls brings up a question first. The answer is queued only
    // then, and the add dialog still follows a No.
    if (WallsAt(at) > 0) script_.Answer(Reply::No);
    const TZRSides sides = AnySides();
    const QString row = QString::number(Pick(1, 3));
    const QString column = QString::number(Pick(1, 3));
    script_.Press("btnOk", [sides, row, column](QDialog& dialog) {
      TickSides(dialog, sides);
      TypeInto(dialog, "seCopyX", row);
      TypeInto(dialog, "seCopyY", column);
    });
    test_.Choose("mnAddWall");
    test_.ClickLocation(at.x, at.y);
  }

  void Delete() {
    const editor::Location at = AnyLocation();
    if (WallsAt(at) > 1) script_.Answer(Reply::Yes);
    test_.Choose("mnDeleteObject");
    test_.ClickLocation(at.x, at.y);
  }

  // A wall of a location: new sides, a move, and now and then a door added
  // or the first part deleted in the parts dialog.
  void Edit() {
    const editor::Location at = AnyLocation();
    const int walls = WallsAt(at);
    // With no walls there, no window is scripted for the click. The return also keeps Pick below
    // from getting the range 0 to -1, which the distribution does not allow.
    if (walls == 0) {
      test_.Choose("mnEdit");
      test_.ClickLocation(at.x, at.y);
      return;
    }
    const int line = Pick(0, walls - 1);
    const TZRSides sides = AnySides();
    const QString x = QString::number(Pick(0, 8));
    const int parts = Pick(0, 2);
    script_.Close([line](QDialog& list) {
      SelectLine(list, "lbObjects", line);
      Click(list, "btnEdit");
    });
    // The windows nest: the list opens the wall dialog, which opens the parts dialog, which for a
    // new door opens another. Their actions are queued in that order, though the outer ones finish
    // last.
    script_.Press("btnOk", [sides, x, parts](QDialog& dialog) {
      TickSides(dialog, sides);
      TypeInto(dialog, "spX", x);
      if (parts > 0) Click(dialog, "btnParts");
    });
    if (parts == 1) {
      const TZRSides door_sides = AnySides();
      const bool closed = Pick(0, 1) == 1;
      script_.Close([](QDialog& dialog) { Click(dialog, "btnAdd"); })
          .Press("btnOK", [door_sides, closed](QDialog& dialog) {
            TickSides(dialog, door_sides);
            // The state is picked by the button's caption, so a changed caption would leave the
            // dialog's default in place with no error.
            for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
              if (button->text() == (closed ? "Закрыта" : "Открыта")) button->click();
            }
          });
    } else if (parts == 2) {
      script_.Close([](QDialog& dialog) {
        // Tested when the dialog is open, since the chosen wall may have no parts; then it is just
        // closed.
        if (!Lines(dialog, "lbParts").empty()) {
          SelectLine(dialog, "lbParts", 0);
          Click(dialog, "btnDelete");
        }
      });
    }
    test_.Choose("mnEdit");
    test_.ClickLocation(at.x, at.y);
  }

  // Limits that may refuse, applied up to the refusal.
  void Options() {
    const QString size = QString::number(Pick(20, 40));
    // Edit can move a wall as far as x 8, so a limit drawn from 4 to 7 may fall short of it.
    const QString max_x = QString::number(Pick(4, 12));
    const QString max_y = QString::number(Pick(4, 12));
    script_.Press("btnOk", [size, max_x, max_y](QDialog& dialog) {
      TypeInto(dialog, "seLocationSize", size);
      TypeInto(dialog, "seMaxX", max_x);
      TypeInto(dialog, "seMaxY", max_y);
    });
    test_.Choose("itMapOptions");
  }

  WindowDriver& test_;
  ScriptedDialogs& script_;
  TfrmZorvanMapEditor& window_;
  std::mt19937 random_;
};

// Empty, but it has to be a WindowDriver for the cast in RandomSession's constructor.
class RandomSessionTest : public WindowDriver {};

// Undoing every step of a random session gives back the map's very bytes;
// redoing them all gives the bytes the session ended with.
TEST_F(RandomSessionTest, UndoingEverythingRestoresTheMapAndRedoingRestoresTheEnd) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    // A new window for each seed starts with an empty history; the session below is built after it
    // because it refers to this window.
    window = std::make_unique<TfrmZorvanMapEditor>(QuietClock());
    Place(window->Map(), {PlacedWall(1, 1, kLeftTop), PlacedWall(3, 2, kBottom)});
    const Bytes before = Written(window->Map());
    RandomSession session(*this, script, *window, seed);
    for (int step = 0; step < 25; ++step) session.Step();
    const Bytes after = Written(window->Map());

    QUndoStack& history = window->Document().UndoStack();
    // Draws such as an edit of an empty location make no step, so fewer than 25 are expected; more
    // than 8 shows the session did real work.
    EXPECT_GT(history.count(), 8) << "seed " << seed;
    while (history.canUndo()) history.undo();
    EXPECT_EQ(Dump(Written(window->Map())), Dump(before)) << "seed " << seed;
    while (history.canRedo()) history.redo();
    EXPECT_EQ(Dump(Written(window->Map())), Dump(after)) << "seed " << seed;
    EXPECT_EQ(Picture(), PaintedAfresh()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace testing_support
