/*
 * Checks the editor's modes from the menu command to the click that uses them up. A command sets
 * the mode, the label, the pointer's shape and, for adding, the current structure; a click on the
 * map then acts and puts these back to select mode. The exception is a click whose location cannot
 * be worked out, which reports an error and keeps the mode. The click itself carries no position,
 * so PointAt has to come before ClickMap.
 */
#include <QWidget>
#include <ostream>

#include "tests/editor/editor_fixture.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

// What a click on an empty location shows when nothing is scripted.
const std::vector<Shown> kAddDialogClosed{{Shown::Window, "TfrmWallParametersAdd"}};
// Editing an empty location warns, whereas deleting in one stays silent: the Delete row expects no
// dialog.
const std::vector<Shown> kNothingToEdit{{Shown::Warning, "В этой локации нет объектов"}};

struct ModeCase {
  const char* name;
  std::vector<const char*> items;  // chosen in this order
  TEditorMode mode;
  std::string label;
  Qt::CursorShape pointer;
  // Whether a structure to add is current before the click. This does not follow from the mode:
  // after Add and then Edit the mode is emEdit, but the wall structure is still set.
  bool adds_walls;
  std::vector<Shown> shown;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const ModeCase& row, std::ostream* out) {
  *out << row.name;
}

class ModesTest : public EditorTest, public testing::WithParamInterface<ModeCase> {};

// Each command serves one click: the click's action ends in select mode.
TEST_P(ModesTest, MenuCommandSetsTheModeAndOneClickReturnsToSelect) {
  const ModeCase& row = GetParam();
  for (const char* item : row.items) Choose(item);

  EXPECT_EQ(window->Tools().Mode(), row.mode);
  EXPECT_EQ(Text("lbMode"), row.label);
  EXPECT_EQ(Find<QWidget>("imMap").cursor().shape(), row.pointer);
  // Compared by address with the first entry of the add register, so a copy of that structure
  // would not pass.
  EXPECT_EQ(window->Tools().CurrentStruct(),
            row.adds_walls ? &window->Registers().AddRegister().GetStruct(0) : nullptr);

  PointAt(100, 100);
  ClickMap();
  // Select mode returns even when the click achieved nothing: the map is empty here, so editing
  // finds no object, and the add dialog is closed without a wall being asked for.
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
  EXPECT_EQ(Text("lbMode"), "Выбор действия");
  EXPECT_EQ(Find<QWidget>("imMap").cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(window->Tools().CurrentStruct(), nullptr);
  EXPECT_EQ(script.Record(), row.shown);
}

// The rows with two commands show that the last one decides mode and label, and that choosing Add
// twice does not switch it off. The labels for deleting and editing end in a space, which belongs
// to the expected text.
INSTANTIATE_TEST_SUITE_P(Commands, ModesTest,
                         testing::Values(ModeCase{"Delete",
                                                  {"mnDeleteObject"},
                                                  TEditorMode::emDelete,
                                                  "Удаление объекта ",
                                                  Qt::CrossCursor,
                                                  false,
                                                  {}},
                                         ModeCase{"Edit",
                                                  {"mnEdit"},
                                                  TEditorMode::emEdit,
                                                  "Редактирование объекта ",
                                                  Qt::CrossCursor,
                                                  false,
                                                  kNothingToEdit},
                                         ModeCase{"Add",
                                                  {"mnAddWall"},
                                                  TEditorMode::emAdd,
                                                  "Добавление объекта \"Стена\"",
                                                  Qt::CrossCursor,
                                                  true,
                                                  kAddDialogClosed},
                                         ModeCase{"AddAfterDelete",
                                                  {"mnDeleteObject", "mnAddWall"},
                                                  TEditorMode::emAdd,
                                                  "Добавление объекта \"Стена\"",
                                                  Qt::CrossCursor,
                                                  true,
                                                  kAddDialogClosed},
                                         ModeCase{"EditAfterAdd",
                                                  {"mnAddWall", "mnEdit"},
                                                  TEditorMode::emEdit,
                                                  "Редактирование объекта ",
                                                  Qt::CrossCursor,
                                                  true,
                                                  kNothingToEdit},
                                         ModeCase{"AddTwice",
                                                  {"mnAddWall", "mnAddWall"},
                                                  TEditorMode::emAdd,
                                                  "Добавление объекта \"Стена\"",
                                                  Qt::CrossCursor,
                                                  true,
                                                  kAddDialogClosed}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                           // gtest builds the test's name from this, so a row's name must be
                           // unique in its table and made of letters, digits and underscores only.
                           return info.param.name;
                         });

TEST_F(EditorTest, ClickInSelectModeChangesNothing) {
  window->Map().Add(WallAt(3, 4));
  // Comparing the written bytes covers whatever the map's record stores, not just the number of
  // walls.
  const Bytes before = Written(window->Map());
  PointAt(100, 300);
  ClickMap();
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_TRUE(script.Record().empty());
}

// With a location size of 0 the pointer's distance from the origin is divided by zero. At x 0 that
// is 0 / 0, an invalid operation; at x 10 it is 10 / 0, a division by zero.
struct ZeroSizeCase {
  const char* name;
  int pointer_x;
  std::string error;
};

void PrintTo(const ZeroSizeCase& row, std::ostream* out) {
  *out << row.name;
}

class ZeroLocationSizeTest : public EditorTest, public testing::WithParamInterface<ZeroSizeCase> {};

// The location is worked out before the mode is looked at, so the click
// fails in every mode, and the mode stays.
TEST_P(ZeroLocationSizeTest, ClickReportsTheFloatErrorAndKeepsTheMode) {
  window->Map().SetLocationSize(0);
  Choose("mnDeleteObject");
  // The y is the same in both rows, so the x alone decides which error is shown.
  PointAt(GetParam().pointer_x, 400);
  ClickMap();
  EXPECT_EQ(script.Record(), (std::vector<Shown>{{Shown::Error, GetParam().error}}));
  // Still emDelete: the error comes before the step that would return to select mode, so the
  // command is not used up.
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ZeroLocationSizeTest,
    testing::Values(ZeroSizeCase{"AtTheOrigin", 0, "Invalid floating point operation"},
                    ZeroSizeCase{"BesideTheOrigin", 10, "Floating point division by zero"}),
    [](const testing::TestParamInfo<ZeroSizeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support
