/*
 * Drives the wall, add-wall, parts, door and objects-list dialogs and checks what they show, what
 * they write back and which errors they raise. A dialog test first queues its answer in the
 * script, a button to press plus a callback that reads and fills the controls, and then calls the
 * code that opens the dialog. That order matters because the dialog is answered while the opening
 * call is still running. What the callback saw is compared once the call has returned. The caption
 * tests need no script: they build a dialog without showing it and look up its widgets by object
 * name.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editor/dialogs/door_form.h"
#include "editor/dialogs/objects_list.h"
#include "editor/dialogs/parts_of_wall.h"
#include "editor/dialogs/wall_parameters.h"
#include "editor/dialogs/wall_parameters_add.h"
#include "tests/editor/dialog_controls.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/typing.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

// Tick sets for the side boxes. As a byte, left with top is 5 and bottom alone is 8, which is how
// the rows below spell the same sets as numbers.
const TZRSides kLeftTop{sideLeft, sideTop};
const TZRSides kLeftBottom{sideLeft, sideBottom};
const TZRSides kBottom{sideBottom};

// What the wall dialog shows, or what a wall holds.
struct WallView {
  std::int32_t x;
  std::int32_t y;
  // Kept as int so that a stream prints it as a number; a std::uint8_t would come out as a
  // character.
  int sides;
  // Lets one EXPECT_EQ compare position and sides together, so a half-applied edit shows up as a
  // whole in the failure text.
  bool operator==(const WallView&) const = default;
};

// GoogleTest picks this up when an EXPECT_EQ on two views fails.
std::ostream& operator<<(std::ostream& out, const WallView& view) {
  return out << "(" << view.x << ", " << view.y << ") sides " << view.sides;
}

// Reads the wall itself, not the dialog, so it tells what was really applied.
WallView ViewOf(const TZRWall& wall) {
  return {wall.X(), wall.Y(), wall.Sides().Byte()};
}

// One run of the dialog: the map limits and wall before it, what is typed and ticked, how it is
// ended, and what must hold afterwards.
struct WallDialogCase {
  const char* name;
  std::int32_t max_x;
  std::int32_t max_y;
  WallView wall;  // on the map
  // Pairs of spin box name and text, typed in this order. An empty list leaves the position as the
  // dialog loaded it.
  std::vector<std::pair<const char*, QString>> typed;
  // The full set wanted when the dialog ends, not a change to the loaded one: an empty set takes
  // away the sides the wall had.
  TZRSides ticked;
  const char* button;  // empty: the close box
  // Read before anything is typed, so it may differ from the wall where a spin box cannot hold the
  // wall's value.
  WallView shown;
  // What EditObject returns: 1 after OK, 2 after the close box. It stays 0 where EditObject
  // throws, since nothing is then assigned.
  int result;
  std::string error;  // empty: none
  // The wall after the call, also when the call threw: a refusal may come after part of the edit
  // was applied.
  WallView after;
};

void PrintTo(const WallDialogCase& row, std::ostream* out) {
  *out << row.name;
}

// EditorTest already brings the test fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in testing::Test a second time.
class WallDialogTest : public EditorTest, public testing::WithParamInterface<WallDialogCase> {};

// The edit register's dialog, as the objects list calls it.
TEST_P(WallDialogTest, LoadsTheWallAndAppliesPositionThenSidesOnOk) {
  const WallDialogCase& row = GetParam();
  TZRMap& map = window->Map();
  // The limits are set before the edit because OK tests the typed position against them.
  map.SetMaxX(row.max_x);
  map.SetMaxY(row.max_y);
  std::unique_ptr<TZRWall> made = WallAt(row.wall.x, row.wall.y);
  made->SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(row.wall.sides)));
  // The map takes over the wall and hands back a reference to it. From here on the pointer in made
  // is empty, so the test keeps the reference for the edit and the final check.
  auto& wall = static_cast<TZRWall&>(map.Add(std::move(made)));

  WallView shown{};
  // Runs while the dialog is open. It captures locals by reference, which is sound because
  // EditObject below returns before they go out of scope.
  auto fill = [&](QDialog& dialog) {
    // Must come before the typing: afterwards the controls would hold the row's input and no
    // longer what was loaded from the wall.
    shown = {FindIn<QSpinBox>(dialog, "spX").value(), FindIn<QSpinBox>(dialog, "spY").value(),
             TickedSides(dialog).Byte()};
    for (const auto& [spin_edit, text] : row.typed) TypeInto(dialog, spin_edit, text);
    TickSides(dialog, row.ticked);
  };
  // The name is a C string, so the test looks at its first character; comparing the pointer with
  // "" would not compare the text.
  if (*row.button != '\0') {
    script.Press(row.button, fill);
  } else {
    script.Close(fill);
  }

  int result = 0;
  std::string error;
  try {
    // Entry 0 of the edit register leads to the wall's dialog. The test goes through the register
    // instead of making the dialog itself, so the registration is covered too.
    result = window->Registers().EditRegister().GetStruct(0).EditForm()->EditObject(wall);
  } catch (const platform::Error& refusal) {
    // The message is kept and compared below, so that the dialog contents and the wall are still
    // checked after a refusal.
    error = refusal.what();
  }

  EXPECT_EQ(shown, row.shown);
  EXPECT_EQ(result, row.result);
  EXPECT_EQ(error, row.error);
  EXPECT_EQ(ViewOf(wall), row.after);
}

// The spin boxes stop at 10000 and 1000. A wall at column 12000 is shown at 10000, and OK then
// moves it there though nobody typed; a wall at row 1500 is shown at 1000 but keeps 1500, as that
// dialog is closed. On OK the column is applied first, then the row, then the sides. So typing 41
// for X with a limit of 40 changes nothing, while typing 6 and 41 leaves the wall at (6, 4) with
// its old sides 5. The limit itself is allowed: 40 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Walls, WallDialogTest,
    testing::Values(WallDialogCase{"ColumnBeyondTheSpinEditShowsItsLimit",
                                   20000,
                                   40,
                                   {12000, 3, 5},
                                   {},
                                   kLeftTop,
                                   "btnOk",
                                   {10000, 3, 5},
                                   1,
                                   "",
                                   {10000, 3, 5}},
                    WallDialogCase{"RowBeyondTheSpinEditShowsItsLimit",
                                   40,
                                   2000,
                                   {3, 1500, 5},
                                   {},
                                   kLeftTop,
                                   "",
                                   {3, 1000, 5},
                                   2,
                                   "",
                                   {3, 1500, 5}},
                    WallDialogCase{"SidesShownAndAllTakenAway",
                                   40,
                                   40,
                                   {3, 4, 9},
                                   {},
                                   {},
                                   "btnOk",
                                   {3, 4, 9},
                                   1,
                                   "",
                                   {3, 4, 0}},
                    WallDialogCase{"NewPositionAndSides",
                                   40,
                                   40,
                                   {3, 4, 5},
                                   {{"spX", "40"}, {"spY", "0"}},
                                   kBottom,
                                   "btnOk",
                                   {3, 4, 5},
                                   1,
                                   "",
                                   {40, 0, 8}},
                    WallDialogCase{"ColumnBeyondMaxXChangesNothing",
                                   40,
                                   40,
                                   {3, 4, 5},
                                   {{"spX", "41"}, {"spY", "9"}},
                                   kBottom,
                                   "btnOk",
                                   {3, 4, 5},
                                   0,
                                   "TZRWall.SetX выход за пределы карты. MaxX=40",
                                   {3, 4, 5}},
                    WallDialogCase{"RowBeyondMaxYLeavesTheNewColumn",
                                   40,
                                   40,
                                   {3, 4, 5},
                                   {{"spX", "6"}, {"spY", "41"}},
                                   kBottom,
                                   "btnOk",
                                   {3, 4, 5},
                                   0,
                                   "TZRWall.SetY выход за пределы карты. MaxY=40",
                                   {6, 4, 5}},
                    WallDialogCase{"ClosedChangesNothing",
                                   40,
                                   40,
                                   {3, 4, 5},
                                   {{"spX", "6"}, {"spY", "9"}},
                                   kBottom,
                                   "",
                                   {3, 4, 5},
                                   2,
                                   "",
                                   {3, 4, 5}}),
    [](const testing::TestParamInfo<WallDialogCase>& info) { return info.param.name; });

// The class is tested before the dialog opens, and the error names the class that was passed in.
TEST_F(EditorTest, WallDialogRefusesAUnitWithoutShowingItself) {
  TZRUnit unit;
  try {
    window->Registers().EditRegister().GetStruct(0).EditForm()->EditObject(unit);
    // Without this line the test would pass when EditObject accepts the unit and returns normally.
    ADD_FAILURE() << "no error";
  } catch (const platform::Error& error) {
    EXPECT_EQ(std::string(error.what()),
              "TfrmWallParameters.EditObject - неверный класс параметра TZRUnit");
  }
  // No window and no message box was recorded, so the refusal reached the caller as an exception
  // alone.
  EXPECT_TRUE(script.Record().empty());
}

// The add dialog lives as long as the window: the counts stay as the user
// left them, while position and sides come from each new wall.
TEST_F(EditorTest, AddDialogKeepsTheRepeatCountsBetweenAdds) {
  std::vector<int> shown;
  // Appends five numbers per dialog: column, row, the two repeat counts and the sides byte. Two
  // dialogs therefore leave ten numbers in one list.
  auto look = [&](QDialog& dialog) {
    for (const char* name : {"spX", "spY", "seCopyX", "seCopyY"}) {
      shown.push_back(FindIn<QSpinBox>(dialog, name).value());
    }
    shown.push_back(TickedSides(dialog).Byte());
  };
  // Both answers are queued up front and used in order: the first add is confirmed with changed
  // counts, the second is looked at and closed.
  script
      .Press("btnOk",
             [&](QDialog& dialog) {
               // Looks before changing anything, so the first five numbers are the dialog's
               // starting state.
               look(dialog);
               TickSides(dialog, kLeftBottom);
               TypeInto(dialog, "seCopyX", "5");
               TypeInto(dialog, "seCopyY", "0");
             })
      .Close(look);
  Choose("mnAddWall");
  ClickLocation(2, 3);
  Choose("mnAddWall");
  ClickLocation(20, 9);
  // The first dialog shows (2, 3), counts 1 and 1, and no sides. The second shows (20, 9) with the
  // counts 5 and 0 typed before, while the sides are back to 0 although left and bottom were
  // ticked last time.
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 1, 1, 0, 20, 9, 5, 0, 0}));
}

// "1.5" typed into a count is no number: OK says so and the dialog stays,
// so nothing is added until the user types a whole number or cancels.
TEST_F(EditorTest, AFractionTypedIntoACountIsRefusedNotTakenForAnotherNumber) {
  script.Press("btnOk", [](QDialog& dialog) { TypeInto(dialog, "seCopyX", "1.5"); });
  Choose("mnAddWall");
  ClickLocation(2, 3);
  // Reading 1.5 as 1, 15 or 5 would have put walls on the map, so an empty map rules out such a
  // guess.
  EXPECT_EQ(window->Map().Count(), 0);
  // The order counts: the dialog opens first and the warning follows from pressing OK in it.
  EXPECT_EQ(script.Record(),
            (std::vector<Shown>{{Shown::Window, "TfrmWallParametersAdd"},
                                {Shown::Warning, "«1.5» — не целое число. Введите целое число."}}));
}

// Tries label, then button, then group box, since Qt keeps the visible text under a different
// getter in each. Check boxes count as buttons through QAbstractButton.
std::string TextOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    return button->text().toStdString();
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) return box->title().toStdString();
  // Other widgets give an empty string. The expected texts below are not empty, so a name that
  // belongs to an unsuitable control fails the comparison.
  return {};
}

struct TextsCase {
  const char* name;
  // A factory and not a dialog: a QWidget may be made only once the application object exists, and
  // parameters must be copyable, which a QDialog is not.
  std::function<std::unique_ptr<QDialog>()> make;
  std::string caption;
  std::vector<std::pair<const char*, std::string>> texts;
  const char* default_button;  // empty: none
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const TextsCase& row, std::ostream* out) {
  *out << row.name;
}

class DialogTextsTest : public testing::TestWithParam<TextsCase> {};

TEST_P(DialogTextsTest, CarriesItsCaptionTextsAndDefaultButton) {
  const TextsCase& row = GetParam();
  std::unique_ptr<QDialog> dialog = row.make();
  EXPECT_EQ(dialog->windowTitle().toStdString(), row.caption);
  for (const auto& [name, text] : row.texts) {
    EXPECT_EQ(TextOf(FindIn<QWidget>(*dialog, name)), text) << name;
  }
  // Collects the names of the default buttons found instead of stopping at the first, so a second
  // default button fails the test too.
  std::vector<std::string> defaults;
  for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->isDefault()) defaults.push_back(button->objectName().toStdString());
  }
  // An empty name in the row turns into an empty list, meaning that no button may be the default.
  EXPECT_EQ(defaults, *row.default_button != '\0' ? std::vector<std::string>{row.default_button}
                                                  : std::vector<std::string>{});
}

// Object names are case-sensitive: the two wall parameter dialogs use btnOk, while the parts and
// door dialogs use btnOK. The objects list expects no default button at all.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogTextsTest,
    testing::Values(
        TextsCase{"WallParameters",
                  [] { return std::make_unique<TfrmWallParameters>(); },
                  "Параметры стены",
                  {{"chbTop", "Верх"},
                   {"chbLeft", "Лево"},
                   {"chbRight", "Право"},
                   {"chbBottom", "Низ"},
                   {"Label1", "X"},
                   {"Label2", "Y"},
                   {"btnParts", "Состав"}},
                  "btnOk"},
        TextsCase{"WallParametersAdd",
                  [] { return std::make_unique<TfrmWallParametersAdd>(); },
                  "Параметры стены",
                  {{"chbTop", "Верх"},
                   {"chbLeft", "Лево"},
                   {"chbRight", "Право"},
                   {"chbBottom", "Низ"},
                   {"Label1", "X"},
                   {"Label2", "Y"},
                   {"Label3", "Повторить"},
                   {"Label5", "раз"},
                   {"Label4", "Повторить"},
                   {"Label6", "раз"}},
                  "btnOk"},
        TextsCase{"ParsOfWall",
                  [] { return std::make_unique<TfrmParsOfWall>(); },
                  "Составные части стены",
                  {{"btnAdd", "Добавить"}, {"btnEdit", "Редактировать"}, {"btnDelete", "Удалить"}},
                  "btnOK"},
        TextsCase{"DoorForm",
                  [] { return std::make_unique<TfrmDoorForm>(); },
                  "Редактирование параметров двери",
                  {{"gbLocation", "Расположение"},
                   {"rgDoorState", "Состояние"},
                   {"chbTop", "Верх"},
                   {"chbLeft", "Лево"},
                   {"chbRight", "Право"},
                   {"chbBottom", "Низ"}},
                  "btnOK"},
        TextsCase{"ObjectsList",
                  [] { return std::make_unique<TfrmObjectsList>(); },
                  "Список объектов",
                  {{"btnAdd", "Добавить"},
                   {"btnDelete", "Удалить"},
                   {"btnEdit", "Редактировать"},
                   {"Label1", "Координаты"}},
                  ""}),
    [](const testing::TestParamInfo<TextsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support
