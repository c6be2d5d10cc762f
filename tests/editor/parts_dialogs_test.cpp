/*
 * Drives the wall's parts dialog and the door dialog through scripted answers, first on a bare
 * wall and then through the whole editor window. The answers are queued before the dialogs open,
 * in the order the windows appear, because the call that opens a dialog returns after it closes.
 * The table tests compare the listed lines with the doors left on the wall, and the window tests
 * also compare undo steps and the written bytes of the map. Doors are reduced to a side byte and a
 * closed flag so that expected values can be written as short literals.
 */
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "editor/dialogs/door_form.h"
#include "editor/dialogs/parts_of_wall.h"
#include "tests/editor/dialog_controls.h"
#include "tests/editor/editor_fixture.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

// As bytes these are 1 for left, 2 for right, 4 for top and 8 for bottom, and a set is their sum:
// left with top is 5. The Door literals below use these numbers.
const TZRSides kLeft{sideLeft};
const TZRSides kRight{sideRight};
const TZRSides kTop{sideTop};
const TZRSides kBottom{sideBottom};
const Shown kPartsDialog{Shown::Window, "TfrmParsOfWall"};
const Shown kDoorDialog{Shown::Window, "TfrmDoorForm"};

// A door as a test sees it.
struct Door {
  int sides;
  bool closed;
  bool operator==(const Door&) const = default;
};

// Googletest prints mismatched doors through this operator: {1, true} reads "sides 1 closed". It
// has to stay in the namespace of Door to be found.
std::ostream& operator<<(std::ostream& out, const Door& door) {
  return out << "sides " << door.sides << (door.closed ? " closed" : " open");
}

// Keeps the order of the wall's parts, so comparing the result also checks that order.
std::vector<Door> DoorsOf(const TZRWall& wall) {
  std::vector<Door> doors;
  for (std::int32_t index = 0; index < wall.Parts().Count(); ++index) {
    // A cast to a reference throws std::bad_cast for a part that is no door, so the test fails
    // instead of reading it wrongly.
    const auto& door = dynamic_cast<const TZRAbstractDoor&>(*wall.Parts().GetItem(index));
    doors.push_back({door.Sides().Byte(), door.Closed()});
  }
  return doors;
}

void AddDoors(TZRWall& wall, const std::vector<Door>& doors) {
  for (const Door& door : doors) {
    auto part = std::make_unique<TZRDoor>();
    part->SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(door.sides)));
    part->SetClosed(door.closed);
    wall.Parts().AddPart(std::move(part));
  }
}

// The user clicks the radio button of the door state.
void ChooseState(const QDialog& dialog, const char* state) {
  for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
    // The label must match exactly. A text that matches no button clicks nothing and reports
    // nothing here, so a misspelt state shows up later as a wrong door.
    if (button->text() == QString::fromUtf8(state)) button->click();
  }
}

// The state is captured as a pointer, not copied, so pass a string literal or text that outlives
// the script. TickSides sets the whole set rather than adding to it: a right door filled with
// kBottom ends as 8, not 10.
ScriptedDialogs::WindowAction FillDoor(TZRSides sides, const char* state) {
  return [sides, state](QDialog& dialog) {
    TickSides(dialog, sides);
    ChooseState(dialog, state);
  };
}

// One run of the parts dialog. The description is read before act and the lines after it, while
// shown lists the windows in the order they opened and after holds the wall's doors once the
// dialog has closed.
struct PartsCase {
  const char* name;
  TZRSides wall_sides;
  std::vector<Door> before;
  std::function<void(QDialog&)> act;              // in the parts dialog
  // May be left empty when no door dialog is expected.
  std::function<void(ScriptedDialogs&)> answers;  // the door dialogs opened from it
  std::string description;
  std::vector<std::string> lines;
  std::vector<Shown> shown;
  std::vector<Door> after;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const PartsCase& row, std::ostream* out) {
  *out << row.name;
}

class PartsDialogTest : public EditorTest, public testing::WithParamInterface<PartsCase> {};

// Every button acts on the wall's parts at once, so closing the dialog keeps
// what was done.
TEST_P(PartsDialogTest, ListsTheDoorsAndChangesThemAtOnce) {
  const PartsCase& row = GetParam();
  TZRWall wall;
  wall.SetSides(row.wall_sides);
  AddDoors(wall, row.before);
  std::string description;
  std::vector<std::string> lines;
  // The parts dialog opens first, so its answer is queued ahead of those for the door dialogs. The
  // texts are copied out inside the callback, while the dialog is open.
  script.Close([&](QDialog& parts) {
    description = FindIn<QLabel>(parts, "lbDescription").text().toStdString();
    row.act(parts);
    lines = Lines(parts, "lbParts");
  });
  // Calling an empty std::function would throw, hence the test.
  if (row.answers) row.answers(script);

  TfrmParsOfWall parts(window.get());
  // The dialog is closed without a confirming button, so the result is mrCancel even in rows where
  // the doors changed.
  EXPECT_EQ(parts.EditObject(wall), editor::mrCancel);

  EXPECT_EQ(description, row.description);
  EXPECT_EQ(lines, row.lines);
  EXPECT_EQ(script.Record(), row.shown);
  EXPECT_EQ(DoorsOf(wall), row.after);
}

void SelectAndClick(QDialog& parts, int line, const char* button) {
  SelectLine(parts, "lbParts", line);
  Click(parts, button);
}

// A listed door is its sides, each followed by a space, then a space and the state, which is why a
// door without sides has two spaces after the colon. In EditKeepsTheOldLine the wall's second door
// goes from {2, true} to {8, false} while its line still reads as before, so lines and after
// differ there on purpose.
INSTANTIATE_TEST_SUITE_P(
    Parts, PartsDialogTest,
    testing::Values(
        PartsCase{
            "WallWithoutSidesOrParts", {}, {}, [](QDialog&) {}, {}, "", {}, {kPartsDialog}, {}},
        PartsCase{"NewDoorConfirmedUnchanged",
                  {sideLeft, sideTop},
                  {},
                  [](QDialog& parts) { Click(parts, "btnAdd"); },
                  [](ScriptedDialogs& script) { script.Press("btnOK"); },
                  "Слева Сверху ",
                  {"Дверь:  (Открыта)"},
                  {kPartsDialog, kDoorDialog},
                  {{0, false}}},
        PartsCase{
            "ClosedLeftDoor",
            kLeft,
            {},
            [](QDialog& parts) { Click(parts, "btnAdd"); },
            [](ScriptedDialogs& script) { script.Press("btnOK", FillDoor(kLeft, "Закрыта")); },
            "Слева ",
            {"Дверь: Слева  (Закрыта)"},
            {kPartsDialog, kDoorDialog},
            {{1, true}}},
        PartsCase{"NewDoorDialogClosed",
                  kLeft,
                  {},
                  [](QDialog& parts) { Click(parts, "btnAdd"); },
                  [](ScriptedDialogs& script) { script.Close(FillDoor(kLeft, "Закрыта")); },
                  "Слева ",
                  {},
                  {kPartsDialog, kDoorDialog},
                  {}},
        PartsCase{"DeleteTheSecondOfThree",
                  kLeft,
                  {{1, false}, {2, true}, {4, false}},
                  [](QDialog& parts) { SelectAndClick(parts, 1, "btnDelete"); },
                  {},
                  "Слева ",
                  {"Дверь: Слева  (Открыта)", "Дверь: Сверху  (Открыта)"},
                  {kPartsDialog},
                  {{1, false}, {4, false}}},
        PartsCase{"SecondDeleteWithoutANewChoiceDoesNothing",
                  kLeft,
                  {{1, false}, {2, true}, {4, false}},
                  [](QDialog& parts) {
                    // Deleting clears the selection. From doors 1, 2 and 4 the first click removes
                    // 1 and the second finds nothing chosen; had the selection moved to the next
                    // line, 2 would be gone too.
                    SelectAndClick(parts, 0, "btnDelete");
                    Click(parts, "btnDelete");
                  },
                  {},
                  "Слева ",
                  {"Дверь: Справа  (Закрыта)", "Дверь: Сверху  (Открыта)"},
                  {kPartsDialog},
                  {{2, true}, {4, false}}},
        PartsCase{
            "EditKeepsTheOldLine",
            kLeft,
            {{1, false}, {2, true}},
            [](QDialog& parts) { SelectAndClick(parts, 1, "btnEdit"); },
            [](ScriptedDialogs& script) { script.Press("btnOK", FillDoor(kBottom, "Открыта")); },
            "Слева ",
            {"Дверь: Слева  (Открыта)", "Дверь: Справа  (Закрыта)"},
            {kPartsDialog, kDoorDialog},
            {{1, false}, {8, false}}},
        PartsCase{"EditDialogClosed",
                  kLeft,
                  {{1, false}},
                  [](QDialog& parts) { SelectAndClick(parts, 0, "btnEdit"); },
                  [](ScriptedDialogs& script) { script.Close(FillDoor(kBottom, "Закрыта")); },
                  "Слева ",
                  {"Дверь: Слева  (Открыта)"},
                  {kPartsDialog, kDoorDialog},
                  {{1, false}}},
        PartsCase{"EditAndDeleteWithoutSelectionDoNothing",
                  kLeft,
                  {{1, false}},
                  [](QDialog& parts) {
                    // No line is selected when the dialog opens. The row expects the parts dialog
                    // as the sole window, so Edit must not open a door dialog either.
                    Click(parts, "btnEdit");
                    Click(parts, "btnDelete");
                  },
                  {},
                  "Слева ",
                  {"Дверь: Слева  (Открыта)"},
                  {kPartsDialog},
                  {{1, false}}}),
    [](const testing::TestParamInfo<PartsCase>& info) { return info.param.name; });

struct DoorShown {
  int sides;
  // Index of the chosen radio item: 0 for open, 1 for closed.
  int state;
  bool operator==(const DoorShown&) const = default;
};

class DoorDialogTest : public EditorTest, public testing::WithParamInterface<Door> {};

TEST_P(DoorDialogTest, OpensWithTheDoorsSidesAndState) {
  TZRDoor door;
  door.SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(GetParam().sides)));
  door.SetClosed(GetParam().closed);
  DoorShown shown{};
  script.Close([&](QDialog& dialog) {
    shown = {TickedSides(dialog).Byte(),
             FindIn<editor::RadioGroup>(dialog, "rgDoorState").ItemIndex()};
  });
  TfrmDoorForm form(window.get());
  form.EditObject(door);
  EXPECT_EQ(shown, (DoorShown{GetParam().sides, GetParam().closed ? 1 : 0}));
}

// 5 is left and top, 10 is right and bottom, so between them each side is seen both ticked and
// clear; 0 is a door with no sides.
INSTANTIATE_TEST_SUITE_P(Doors, DoorDialogTest,
                         testing::Values(Door{0, false}, Door{5, true}, Door{10, false}));

// As a user goes: the objects list, the wall dialog, "Состав", a new door
// confirmed; then the wall dialog is closed with `wall_button` (empty: its
// close box).
void EditDoorsThroughTheWallDialog(ScriptedDialogs& script, const std::string& wall_button) {
  // Each action ends by opening the next window, so the four are nested and the innermost, the
  // door dialog, closes first.
  script
      .Close([](QDialog& list) {
        SelectLine(list, "lbObjects", 0);
        Click(list, "btnEdit");
      })
      .Press(wall_button,
             [](QDialog& wall_dialog) {
               // Ticked before the parts dialog opens, so the sides are still unconfirmed while
               // the door is being added.
               TickSides(wall_dialog, kRight);
               Click(wall_dialog, "btnParts");
             })
      .Close([](QDialog& parts) { Click(parts, "btnAdd"); })
      .Press("btnOK", FillDoor(kTop, "Закрыта"));
}

// What the parts dialog does to the doors stays whatever the wall dialog does
// next: closed without OK, the wall keeps the new door and not the sides
// ticked, and the door is a step of its own.
TEST_F(EditorTest, DoorsStayWhenTheWallDialogIsClosedWithoutOk) {
  window->Map().Add(WallAt(5, 7));
  const Bytes before = Written(window->Map());
  // Must come before the click on the map, which opens the first dialog.
  EditDoorsThroughTheWallDialog(script, "");

  Choose("mnEdit");
  ClickLocation(5, 7);

  const auto& wall = static_cast<const TZRWall&>(*window->Map().GetItem(0));
  // These are the sides WallAt gave the wall; the right side ticked in the dialog was dropped with
  // it.
  EXPECT_EQ(wall.Sides(), (TZRSides{sideLeft, sideTop}));
  EXPECT_EQ(DoorsOf(wall), (std::vector<Door>{{4, true}}));
  QUndoStack& history = window->Document().UndoStack();
  EXPECT_EQ(history.count(), 1);
  EXPECT_EQ(history.undoText().toStdString(), "добавление двери");
  history.undo();
  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_EQ(script.Record(), (std::vector<Shown>{{Shown::Window, "TfrmObjectsList"},
                                                 {Shown::Window, "TfrmWallParameters"},
                                                 kPartsDialog,
                                                 kDoorDialog}));
}

// With OK the door is one step and the sides confirmed another.
TEST_F(EditorTest, DoorAndSidesConfirmedInTheWallDialogAreTwoSteps) {
  window->Map().Add(WallAt(5, 7));
  const Bytes before = Written(window->Map());
  // The wall dialog's button is btnOk and the door dialog's is btnOK; the spelling has to match
  // the window.
  EditDoorsThroughTheWallDialog(script, "btnOk");

  Choose("mnEdit");
  ClickLocation(5, 7);

  const auto& wall = static_cast<const TZRWall&>(*window->Map().GetItem(0));
  EXPECT_EQ(wall.Sides(), (TZRSides{sideRight}));
  EXPECT_EQ(DoorsOf(wall), (std::vector<Door>{{4, true}}));
  const Bytes after = Written(window->Map());
  QUndoStack& history = window->Document().UndoStack();
  // The door was added while the wall dialog was still open, so its step lies under the one for
  // the sides, and undo meets the sides first.
  EXPECT_EQ(history.count(), 2);
  EXPECT_EQ(history.undoText().toStdString(), "изменение стены");
  history.undo();
  EXPECT_EQ(history.undoText().toStdString(), "добавление двери");
  history.undo();
  EXPECT_EQ(Written(window->Map()), before);
  // Redo replays both steps, the door and then the sides, and must give the same bytes as the
  // dialogs did.
  history.redo();
  history.redo();
  EXPECT_EQ(Written(window->Map()), after);
}

// Each button of the parts dialog is a step: a door deleted and one edited.
TEST_F(EditorTest, EachDoorDeletedOrEditedInThePartsDialogIsAStep) {
  auto wall = WallAt(5, 7);
  auto door = std::make_unique<TZRDoor>();
  door->SetSides(TZRSides{sideLeft});
  wall->Parts().AddPart(std::move(door));
  auto second = std::make_unique<TZRDoor>();
  second->SetSides(TZRSides{sideTop});
  wall->Parts().AddPart(std::move(second));
  window->Map().Add(std::move(wall));
  const Bytes before = Written(window->Map());
  // The wall dialog is closed without OK and nothing is ticked in it, so the steps counted below
  // come from the parts dialog.
  script
      .Close([](QDialog& list) {
        SelectLine(list, "lbObjects", 0);
        Click(list, "btnEdit");
      })
      .Close([](QDialog& wall_dialog) { Click(wall_dialog, "btnParts"); })
      .Close([](QDialog& parts) {
        SelectAndClick(parts, 0, "btnDelete");
        SelectAndClick(parts, 0, "btnEdit");
      })
      .Press("btnOK", FillDoor(kTop, "Закрыта"));
  Choose("mnEdit");
  ClickLocation(5, 7);

  QUndoStack& history = window->Document().UndoStack();
  ASSERT_EQ(history.count(), 2);
  EXPECT_EQ(history.text(0).toStdString(), "удаление двери");
  EXPECT_EQ(history.text(1).toStdString(), "изменение двери");
  history.undo();
  history.undo();
  EXPECT_EQ(Written(window->Map()), before);
}

}  // namespace
}  // namespace testing_support
