/*
 * Drives the objects list dialog the way a user reaches it: a command is chosen in the main
 * window, location (5, 7) is clicked, and the windows that follow are handled by replies and
 * actions queued in `script` beforehand. One table checks what the list shows for each command, a
 * second what its buttons do to the map, to the list's own lines and to the sequence of windows.
 * The queue has to be filled before the click, because the dialogs run and close inside it.
 * Results are copied out of the dialog while it is open and compared afterwards.
 */
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/editor/dialog_controls.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/typing.h"

namespace testing_support {
namespace {

using editor::Reply;
using Shown = ScriptedDialogs::Shown;

// Each side reads as a word with a trailing space, so kLeftTop appears in a list line as "Стена
// (Слева Сверху )"; a wall without sides is plain "Стена".
const TZRSides kLeftTop{sideLeft, sideTop};
const TZRSides kTop{sideTop};
const TZRSides kBottom{sideBottom};
// For windows the second value is the dialog's name, for message boxes it is the message text.
const Shown kObjectsList{Shown::Window, "TfrmObjectsList"};
const Shown kWallDialog{Shown::Window, "TfrmWallParameters"};
const Shown kAddDialog{Shown::Window, "TfrmWallParametersAdd"};
const Shown kChooseFirst{Shown::Information, "Выберите сперва объект"};

// Four objects at (5, 7) and elsewhere, in this map order.
const std::vector<Placed> kCrowd{PlacedWall(1, 1, kLeftTop), PlacedWall(5, 7, kLeftTop),
                                 PlacedUnit(5, 7), PlacedWall(5, 7, {})};

// What the opened list looks like, gathered into one value so that a single comparison covers it.
// `delete_left` is the x of btnDelete: 88 beside visible Add and Edit buttons, 8 when those two
// are hidden.
struct Layout {
  bool add_shown;
  bool edit_shown;
  int delete_left;
  std::string location;
  std::vector<std::string> lines;
  bool operator==(const Layout&) const = default;
};

// Printed by GoogleTest when layouts differ. The brackets make trailing spaces and empty lines in
// the list visible.
std::ostream& operator<<(std::ostream& out, const Layout& layout) {
  out << "add " << layout.add_shown << ", edit " << layout.edit_shown << ", delete at "
      << layout.delete_left << ", location " << layout.location << ", lines";
  for (const std::string& line : layout.lines) out << " [" << line << "]";
  return out;
}

// `answers` holds the replies to the questions a command asks, in order; it is empty for a command
// that asks nothing.
struct LayoutCase {
  const char* name;
  const char* command;
  std::vector<Reply> answers;
  Layout layout;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase.
void PrintTo(const LayoutCase& row, std::ostream* out) {
  *out << row.name;
}

// EditorTest already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class ObjectsListLayoutTest : public EditorTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ObjectsListLayoutTest, ListsTheLocationAndOffersItsButtons) {
  const LayoutCase& row = GetParam();
  Place(window->Map(), kCrowd);
  for (Reply answer : row.answers) script.Answer(answer);
  // Value-initialised, so if the list never opens the comparison fails on its empty lines instead
  // of reading indeterminate values.
  Layout shown{};
  // The widgets must be read inside this action: isVisible() is false for a child of a hidden
  // window, so after closing both buttons would look hidden.
  script.Close([&](QDialog& list) {
    shown = {FindIn<QPushButton>(list, "btnAdd").isVisible(),
             FindIn<QPushButton>(list, "btnEdit").isVisible(),
             FindIn<QPushButton>(list, "btnDelete").x(),
             FindIn<QLabel>(list, "lbCoord").text().toStdString(), Lines(list, "lbObjects")};
  });
  Choose(row.command);
  // The list opens on this click, not on the command. When the call returns, the queued action has
  // run and `shown` is filled.
  ClickLocation(5, 7);
  EXPECT_EQ(shown, row.layout);
}

// The wall at (1, 1) is in no row, since the list covers the clicked location alone. The add
// command also leaves out the unit, so its list has two lines where the others have three.
// Replying No to the delete command and Yes to the add command are what lead to the list.
INSTANTIATE_TEST_SUITE_P(
    Openings, ObjectsListLayoutTest,
    testing::Values(
        LayoutCase{
            "EditListsEveryObjectThere",
            "mnEdit",
            {},
            {true, true, 88, "5,7", {"Стена (Слева Сверху )", "Юнит (Игровой объект)", "Стена"}}},
        LayoutCase{
            "DeleteOffersDeletionOnly",
            "mnDeleteObject",
            {Reply::No},
            {false, false, 8, "5,7", {"Стена (Слева Сверху )", "Юнит (Игровой объект)", "Стена"}}},
        LayoutCase{"AddListsTheWallsThere",
                   "mnAddWall",
                   {Reply::Yes},
                   {true, true, 88, "5,7", {"Стена (Слева Сверху )", "Стена"}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// `lines` and `after` are separate expectations because the list and the map may rightly differ:
// an edit changes the map but not the line, and copies are added to the map but not listed.
struct ButtonCase {
  const char* name;
  std::vector<Placed> before;
  std::function<void(QDialog&)> act;              // in the list, opened for (5, 7)
  std::function<void(ScriptedDialogs&)> answers;  // the windows opened from the list
  std::vector<std::string> lines;
  std::vector<Shown> shown;
  std::vector<Placed> after;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const ButtonCase& row, std::ostream* out) {
  *out << row.name;
}

class ObjectsListButtonTest : public EditorTest, public testing::WithParamInterface<ButtonCase> {};

// The list stays open whatever a button does, errors included.
TEST_P(ObjectsListButtonTest, ActsOnTheMapAndKeepsTheListParallel) {
  const ButtonCase& row = GetParam();
  Place(window->Map(), row.before);
  std::vector<std::string> lines;
  // Starts false, so a list that never opened fails the test.
  bool open = false;
  script.Close([&](QDialog& list) {
    // Windows opened by a click in `act` are finished before the click returns, so the lines and
    // visibility read next show the state after the whole operation, just before the script closes
    // the list.
    row.act(list);
    lines = Lines(list, "lbObjects");
    open = list.isVisible();
  });
  // Rows that expect no further scripted window leave `answers` empty, and calling an empty
  // std::function throws. These entries are queued after the list's own because their windows open
  // after it.
  if (row.answers) row.answers(script);

  Choose("mnEdit");
  ClickLocation(5, 7);

  EXPECT_TRUE(open);
  EXPECT_EQ(lines, row.lines);
  // The record keeps windows and message boxes in the order they opened, so an extra or missing
  // one fails here.
  EXPECT_EQ(script.Record(), row.shown);
  EXPECT_EQ(PlacedOn(window->Map()), row.after);
}

void SelectAndClick(QDialog& list, int line, const char* button) {
  SelectLine(list, "lbObjects", line);
  Click(list, button);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ObjectsListButtonTest,
    testing::Values(
        ButtonCase{"DeleteWithoutSelection",
                   kCrowd,
                   [](QDialog& list) { Click(list, "btnDelete"); },
                   {},
                   {"Стена (Слева Сверху )", "Юнит (Игровой объект)", "Стена"},
                   {kObjectsList, kChooseFirst},
                   kCrowd},
        ButtonCase{"EditWithoutSelection",
                   kCrowd,
                   [](QDialog& list) { Click(list, "btnEdit"); },
                   {},
                   {"Стена (Слева Сверху )", "Юнит (Игровой объект)", "Стена"},
                   {kObjectsList, kChooseFirst},
                   kCrowd},
        ButtonCase{"DeleteTheSelectedObject",
                   kCrowd,
                   [](QDialog& list) { SelectAndClick(list, 2, "btnDelete"); },
                   {},
                   {"Стена (Слева Сверху )", "Юнит (Игровой объект)"},
                   {kObjectsList},
                   {PlacedWall(1, 1, kLeftTop), PlacedWall(5, 7, kLeftTop), PlacedUnit(5, 7)}},
        ButtonCase{"SecondDeleteWithoutANewChoiceAsksForOne",
                   {PlacedWall(5, 7, kLeftTop), PlacedWall(5, 7, kTop), PlacedWall(5, 7, kBottom)},
                   [](QDialog& list) {
                     // The first delete leaves no line selected, so the second click brings the
                     // request to choose an object and the walls with kTop and kBottom both stay.
                     SelectAndClick(list, 0, "btnDelete");
                     Click(list, "btnDelete");
                   },
                   {},
                   {"Стена (Сверху )", "Стена (Снизу )"},
                   {kObjectsList, kChooseFirst},
                   {PlacedWall(5, 7, kTop), PlacedWall(5, 7, kBottom)}},
        ButtonCase{"AddListsTheNewWallButNotItsCopies",
                   {PlacedWall(5, 7, kLeftTop)},
                   [](QDialog& list) { Click(list, "btnAdd"); },
                   [](ScriptedDialogs& script) {
                     // The new wall goes to the typed x of 9, while the copies count from the
                     // clicked column: a value of 3 gives walls at 5 + 1 = 6 and 5 + 2 = 7. The
                     // list gains one line for the wall itself, even though it now stands outside
                     // (5, 7).
                     script.Press("btnOk", [](QDialog& dialog) {
                       TickSides(dialog, kTop);
                       TypeInto(dialog, "spX", "9");
                       TypeInto(dialog, "seCopyX", "3");
                     });
                   },
                   {"Стена (Слева Сверху )", "Стена (Сверху )"},
                   {kObjectsList, kAddDialog},
                   {PlacedWall(5, 7, kLeftTop), PlacedWall(9, 7, kTop), PlacedWall(6, 7, kTop),
                    PlacedWall(7, 7, kTop)}},
        ButtonCase{"AddCancelled",
                   {PlacedWall(5, 7, kLeftTop)},
                   [](QDialog& list) { Click(list, "btnAdd"); },
                   [](ScriptedDialogs& script) {
                     // Ticks a side before closing without OK, to show that input alone adds
                     // nothing.
                     script.Close([](QDialog& dialog) { TickSides(dialog, kTop); });
                   },
                   {"Стена (Слева Сверху )"},
                   {kObjectsList, kAddDialog},
                   {PlacedWall(5, 7, kLeftTop)}},
        ButtonCase{"EditKeepsTheOldLine",
                   {PlacedWall(5, 7, kLeftTop)},
                   [](QDialog& list) { SelectAndClick(list, 0, "btnEdit"); },
                   [](ScriptedDialogs& script) {
                     // The map's wall now has its bottom side, yet the list keeps the text it was
                     // opened with.
                     script.Press("btnOk", [](QDialog& dialog) { TickSides(dialog, kBottom); });
                   },
                   {"Стена (Слева Сверху )"},
                   {kObjectsList, kWallDialog},
                   {PlacedWall(5, 7, kBottom)}},
        ButtonCase{"EditBeyondMaxXReportedInTheList",
                   {PlacedWall(5, 7, kLeftTop)},
                   [](QDialog& list) { SelectAndClick(list, 0, "btnEdit"); },
                   [](ScriptedDialogs& script) {
                     // 41 is one past the limit of 40. The sides are ticked too, so the unchanged
                     // wall in `after` shows that a refused edit applies neither value.
                     script.Press("btnOk", [](QDialog& dialog) {
                       TickSides(dialog, kBottom);
                       TypeInto(dialog, "spX", "41");
                     });
                   },
                   {"Стена (Слева Сверху )"},
                   {kObjectsList,
                    kWallDialog,
                    {Shown::Error, "TZRWall.SetX выход за пределы карты. MaxX=40"}},
                   {PlacedWall(5, 7, kLeftTop)}},
        ButtonCase{
            "EditAUnitReportsTheClassError",
            {PlacedUnit(5, 7)},
            [](QDialog& list) { SelectAndClick(list, 0, "btnEdit"); },
            {},
            {"Юнит (Игровой объект)"},
            {kObjectsList,
             {Shown::Error, "TfrmWallParameters.EditObject - неверный класс параметра TZRUnit"}},
            {PlacedUnit(5, 7)}}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

// The list's error opens over the list, the main window's over the window.
TEST_F(EditorTest, ErrorBoxesOpenOverTheWindowWhoseCommandFailed) {
  Place(window->Map(), {PlacedUnit(5, 7)});
  // Kept for its address alone: it is compared with the recorded parents after the list has closed
  // and must not be dereferenced.
  const QWidget* list_window = nullptr;
  script.Close([&](QDialog& list) {
    list_window = &list;
    SelectAndClick(list, 0, "btnEdit");
  });
  // Opening this path fails, which produces the main window's error box.
  script.ChooseFile(PathOf("missing.zrm"));

  Choose("mnEdit");
  ClickLocation(5, 7);
  Choose("mnOpen");

  // Asserted because entries 1 and 3 are read next. The four are the list, its error, the file
  // choice and the error of opening.
  ASSERT_EQ(script.Record().size(), 4u);
  EXPECT_EQ(script.Record()[1].kind, Shown::Error);
  EXPECT_EQ(script.Record()[3].kind, Shown::Error);
  // Only the second window, the list's error, has the list as parent; the other three belong to
  // the main window.
  EXPECT_EQ(script.Parents(),
            (std::vector<const QWidget*>{window.get(), list_window, window.get(), window.get()}));
}

}  // namespace
}  // namespace testing_support
