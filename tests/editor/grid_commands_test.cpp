/*
 * Tests the add, delete and edit commands of the map grid from the menu item to the changed map. A
 * test scripts the user's answers first, then chooses a command and clicks, because the dialogs
 * open and close inside the click. The table of commands compares the map, the dialogs shown and
 * the mode afterwards. The remaining tests look at the click itself: which location a pixel
 * belongs to, which pointer position counts, and when a press and release are no click at all.
 */
#include <QDialog>
#include <QSpinBox>
#include <functional>
#include <ostream>
#include <utility>

#include "editor/view/screen_to_location.h"
#include "tests/editor/dialog_controls.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/typing.h"

namespace testing_support {
namespace {

using editor::Reply;
using Shown = ScriptedDialogs::Shown;

const TZRSides kLeftTop{sideLeft, sideTop};
const TZRSides kLeftBottom{sideLeft, sideBottom};
const TZRSides kTop{sideTop};
const Shown kAddDialog{Shown::Window, "TfrmWallParametersAdd"};
const Shown kObjectsList{Shown::Window, "TfrmObjectsList"};
// Asked only when the clicked location holds a wall; a unit there does not raise it.
const Shown kWallsThere{Shown::Confirm,
                        "В этой локации уже есть объект(ы) \"Стена\". Хотите открыть список?"};
// Asked from two objects upwards, whatever their classes; a single object is deleted at once.
const Shown kDeleteAll{Shown::Confirm,
                       "В этой локации более одного объекта. Хотите удалить их все?"};

// The user ticks the sides, then types into each named spin edit.
ScriptedDialogs::WindowAction FillWall(TZRSides sides,
                                       std::vector<std::pair<const char*, QString>> typed = {}) {
  // Captures copies, since the action runs only when the dialog opens, after the arguments of
  // FillWall are gone.
  return [sides, typed](QDialog& dialog) {
    TickSides(dialog, sides);
    for (const auto& [spin_edit, text] : typed) TypeInto(dialog, spin_edit, text);
  };
}

// One command and one click: the map before, the clicked location, the scripted answers, the
// dialogs expected in order, and the map after. The lists of objects are compared in map order, so
// a row also fixes where new objects go: behind the existing ones.
struct CommandCase {
  const char* name;
  const char* command;
  std::vector<Placed> before;
  editor::Location at;
  std::function<void(ScriptedDialogs&)> answers;
  std::vector<Shown> shown;
  std::vector<Placed> after;
};

void PrintTo(const CommandCase& row, std::ostream* out) {
  *out << row.name;
}

// EditorTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GridCommandTest : public EditorTest, public testing::WithParamInterface<CommandCase> {};

// Each command serves one click, whatever the user answers on the way.
TEST_P(GridCommandTest, ClickActsOnTheLocationAndReturnsToSelect) {
  const CommandCase& row = GetParam();
  Place(window->Map(), row.before);
  // Rows that expect no question leave answers empty, and calling an empty std::function throws.
  if (row.answers) row.answers(script);

  Choose(row.command);
  ClickLocation(row.at.x, row.at.y);

  EXPECT_EQ(PlacedOn(window->Map()), row.after);
  EXPECT_EQ(script.Record(), row.shown);
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
  EXPECT_EQ(Text("lbMode"), "Выбор действия");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GridCommandTest,
    testing::Values(
        CommandCase{
            "AddRowAndColumnOfCopies",
            "mnAddWall",
            {},
            {5, 7},
            [](ScriptedDialogs& script) {
              // The copy counts include the first wall and make a row and a column, not a block.
              // With 3 and 2 from (5, 7), the row is x 5, 6, 7 and the column adds only (5, 8),
              // four walls in all.
              script.Press("btnOk", FillWall(kLeftBottom, {{"seCopyX", "3"}, {"seCopyY", "2"}}));
            },
            {kAddDialog},
            {PlacedWall(5, 7, kLeftBottom), PlacedWall(6, 7, kLeftBottom),
             PlacedWall(7, 7, kLeftBottom), PlacedWall(5, 8, kLeftBottom)}},
        CommandCase{"AddCopiesFromTheClickedLocation",
                    "mnAddWall",
                    {},
                    {5, 7},
                    [](ScriptedDialogs& script) {
                      // The typed spX moves the first wall alone. Copies are still counted from
                      // the clicked x of 5, so the walls stand at x 10, 6 and 7.
                      script.Press("btnOk", FillWall(kTop, {{"spX", "10"}, {"seCopyX", "3"}}));
                    },
                    {kAddDialog},
                    {PlacedWall(10, 7, kTop), PlacedWall(6, 7, kTop), PlacedWall(7, 7, kTop)}},
        CommandCase{"AddOutsideTheGrid",
                    "mnAddWall",
                    {},
                    {5, 7},
                    [](ScriptedDialogs& script) {
                      // The typed position is kept as it is, neither pulled back into the grid nor
                      // questioned by a further dialog.
                      script.Press("btnOk", FillWall(kTop, {{"spX", "10000"}, {"spY", "1000"}}));
                    },
                    {kAddDialog},
                    {PlacedWall(10000, 1000, kTop)}},
        CommandCase{"AddOnAWallAnsweredNo",
                    "mnAddWall",
                    {PlacedWall(5, 7, kLeftTop)},
                    {5, 7},
                    [](ScriptedDialogs& script) {
                      // Replies are queued in the order the dialogs appear: the question about the
                      // existing wall comes before the add dialog. Answering No puts a second wall
                      // in the same location.
                      script.Answer(Reply::No).Press("btnOk", FillWall(kTop));
                    },
                    {kWallsThere, kAddDialog},
                    {PlacedWall(5, 7, kLeftTop), PlacedWall(5, 7, kTop)}},
        CommandCase{"AddOnAWallAnsweredCancel",
                    "mnAddWall",
                    {PlacedWall(5, 7, kLeftTop)},
                    {5, 7},
                    [](ScriptedDialogs& script) { script.Answer(Reply::Cancel); },
                    {kWallsThere},
                    {PlacedWall(5, 7, kLeftTop)}},
        CommandCase{"AddOnAWallAnsweredYesOpensTheList",
                    "mnAddWall",
                    {PlacedWall(5, 7, kLeftTop)},
                    {5, 7},
                    [](ScriptedDialogs& script) { script.Answer(Reply::Yes).Close(); },
                    {kWallsThere, kObjectsList},
                    {PlacedWall(5, 7, kLeftTop)}},
        CommandCase{"AddBesideAUnitAsksNothing",
                    "mnAddWall",
                    {PlacedUnit(5, 7)},
                    {5, 7},
                    [](ScriptedDialogs& script) { script.Press("btnOk", FillWall(kLeftTop)); },
                    {kAddDialog},
                    {PlacedUnit(5, 7), PlacedWall(5, 7, kLeftTop)}},
        CommandCase{"AddCancelled",
                    "mnAddWall",
                    {},
                    {5, 7},
                    [](ScriptedDialogs& script) {
                      // The form is filled in before closing, so the row shows that entered sides
                      // and copies are dropped unless btnOk is pressed.
                      script.Close(FillWall(kLeftTop, {{"seCopyX", "3"}}));
                    },
                    {kAddDialog},
                    {}},
        CommandCase{"DeleteTheOnlyObjectAsksNothing",
                    "mnDeleteObject",
                    {PlacedWall(5, 7, kLeftTop), PlacedWall(6, 7, kLeftTop)},
                    {5, 7},
                    {},
                    {},
                    {PlacedWall(6, 7, kLeftTop)}},
        CommandCase{"DeleteThreeAnsweredYes",
                    "mnDeleteObject",
                    {PlacedWall(5, 7, kLeftTop), PlacedWall(1, 1, kLeftTop), PlacedUnit(5, 7),
                     PlacedWall(5, 7, kTop)},
                    {5, 7},
                    [](ScriptedDialogs& script) { script.Answer(Reply::Yes); },
                    {kDeleteAll},
                    {PlacedWall(1, 1, kLeftTop)}},
        CommandCase{
            "DeleteThreeAnsweredNoDeletesInTheList",
            "mnDeleteObject",
            {PlacedWall(5, 7, kLeftTop), PlacedWall(1, 1, kLeftTop), PlacedUnit(5, 7),
             PlacedWall(5, 7, kTop)},
            {5, 7},
            [](ScriptedDialogs& script) {
              // The action works on the open list before it is closed, and a deletion made there
              // stays although the dialog is only closed.
              script.Answer(Reply::No).Close([](QDialog& list) {
                SelectLine(list, "lbObjects", 1);
                Click(list, "btnDelete");
              });
            },
            {kDeleteAll, kObjectsList},
            {PlacedWall(5, 7, kLeftTop), PlacedWall(1, 1, kLeftTop), PlacedWall(5, 7, kTop)}},
        CommandCase{"DeleteThreeAnsweredCancel",
                    "mnDeleteObject",
                    {PlacedWall(5, 7, kLeftTop), PlacedUnit(5, 7), PlacedWall(5, 7, kTop)},
                    {5, 7},
                    [](ScriptedDialogs& script) { script.Answer(Reply::Cancel); },
                    {kDeleteAll},
                    {PlacedWall(5, 7, kLeftTop), PlacedUnit(5, 7), PlacedWall(5, 7, kTop)}},
        CommandCase{"DeleteOnAnEmptyLocation",
                    "mnDeleteObject",
                    {PlacedWall(6, 7, kLeftTop)},
                    {5, 7},
                    {},
                    {},
                    {PlacedWall(6, 7, kLeftTop)}},
        CommandCase{"EditAnEmptyLocationWarns",
                    "mnEdit",
                    {PlacedWall(6, 7, kLeftTop)},
                    {5, 7},
                    {},
                    {{Shown::Warning, "В этой локации нет объектов"}},
                    {PlacedWall(6, 7, kLeftTop)}},
        CommandCase{"EditOpensTheList",
                    "mnEdit",
                    {PlacedWall(5, 7, kLeftTop)},
                    {5, 7},
                    [](ScriptedDialogs& script) { script.Close(); },
                    {kObjectsList},
                    {PlacedWall(5, 7, kLeftTop)}}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// Pointer positions are pixels of the map image, where y grows downwards, while location y grows
// upwards: pixel y 371 lies in location row 0 and pixel y 0 in row 13.
struct ClickCase {
  const char* name;
  int scrolled_to;  // the horizontal bar's position
  int pointer_x;
  int pointer_y;
  editor::Location location;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const ClickCase& row, std::ostream* out) {
  *out << row.name;
}

class ClickToLocationTest : public EditorTest, public testing::WithParamInterface<ClickCase> {};

// A real click goes through the last pointer position and the scrolled axes;
// the new wall's dialog shows the location it was made for. The full
// pixel-by-pixel rule is ScreenToLocation's own table.
TEST_P(ClickToLocationTest, AddDialogOpensForTheLocationUnderThePointer) {
  const ClickCase& row = GetParam();
  // No row expects (-1, -1), so the comparison fails if the dialog never opens.
  editor::Location shown{-1, -1};
  script.Close([&](QDialog& dialog) {
    // Reads the spin edits before anything is typed, so they hold what the command itself filled
    // in.
    shown = {FindIn<QSpinBox>(dialog, "spX").value(), FindIn<QSpinBox>(dialog, "spY").value()};
  });
  Scroll("ScrollBarHor", row.scrolled_to);
  Choose("mnAddWall");
  // ClickMap reuses the position recorded here, so the move must come before it.
  PointAt(row.pointer_x, row.pointer_y);
  ClickMap();
  EXPECT_EQ(shown, row.location);
}

// A boundary pixel goes to the even one of its two neighbours: x 30, between locations 0 and 1,
// gives 0, and x 90, between 2 and 3, gives 2. One pixel past the first boundary, x 31 gives 1.
// With the bar at 50, pixel x 0 shows location 20.
INSTANTIATE_TEST_SUITE_P(
    Pixels, ClickToLocationTest,
    testing::Values(ClickCase{"EvenLocationTakesItsBoundaries", 0, 30, 371, {0, 0}},
                    ClickCase{"OddLocationBeginsAfterTheBoundary", 0, 31, 370, {1, 1}},
                    ClickCase{"HalfwayGoesToTheEvenLocation", 0, 90, 341, {2, 2}},
                    ClickCase{"FarCorner", 0, 840, 0, {28, 13}},
                    ClickCase{"ScrolledHalfway", 50, 0, 400, {20, 0}}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

// The pointer last moved over (2, 3); the click comes where a closed dialog
// left the pointer, over (17, 6), with no move in between.
TEST_F(EditorTest, ClickActsWhereThePointerIsWithoutAMove) {
  editor::Location shown{-1, -1};
  script.Close([&](QDialog& dialog) {
    shown = {FindIn<QSpinBox>(dialog, "spX").value(), FindIn<QSpinBox>(dialog, "spY").value()};
  });
  // Leaves a recorded position that differs from the click, so a command relying on it would show
  // (2, 3).
  PointAt(75, 295);
  Choose("mnAddWall");
  // ClickMap would click at the recorded position again, so the events are sent with their own
  // point.
  PressAndRelease({525, 200}, {525, 200});
  EXPECT_EQ(shown, (editor::Location{17, 6}));
  EXPECT_EQ(script.Record(), (std::vector<Shown>{kAddDialog}));
}

TEST_F(EditorTest, PressOnTheImageAndReleaseOutsideIsNoClick) {
  Choose("mnAddWall");
  PointAt(75, 295);
  PressAndRelease({75, 295}, {900, 295});
  EXPECT_TRUE(script.Record().empty());
  // The command is still waiting for its click, unlike after a completed one, which returns the
  // mode to emSelect.
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emAdd);
}

}  // namespace
}  // namespace testing_support
