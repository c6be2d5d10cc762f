/*
 * Opens the map options dialog from the menu and follows the numbers both ways: from the map into
 * the three spin boxes, and back into the map on OK. A callback handed to the script reads the
 * boxes and types into them while the dialog is open, and the test compares the map and the
 * recorded dialogs once the command has returned. Cancelling or closing must leave the map as it
 * was, whatever was typed.
 */
#include <QLabel>
#include <QSpinBox>
#include <functional>
#include <ostream>

#include "tests/editor/editor_fixture.h"
#include "tests/editor/typing.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

struct Sizes {
  int location_size;
  int max_x;
  int max_y;
  bool operator==(const Sizes&) const = default;
};

// Lets gtest print the three numbers when a comparison fails, in the order of the fields.
std::ostream& operator<<(std::ostream& out, const Sizes& sizes) {
  return out << sizes.location_size << ", " << sizes.max_x << ", " << sizes.max_y;
}

struct OptionsCase {
  const char* name;
  std::function<void(TZRMap&)> prepare;
  std::vector<QString> typed;  // location size, MaxX, MaxY; none: nothing typed
  const char* button;          // empty: the close box
  Sizes shown;
  Sizes result;
  std::string error;  // empty: none
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const OptionsCase& row, std::ostream* out) {
  *out << row.name;
}

class MapOptionsTest : public EditorTest, public testing::WithParamInterface<OptionsCase> {};

TEST_P(MapOptionsTest, LoadsTheMapShowsAndAppliesOnOk) {
  const OptionsCase& row = GetParam();
  if (row.prepare) row.prepare(window->Map());
  Sizes shown{};
  // Called while the dialog is open, inside Choose below. It refers to locals of this test, so
  // they have to live until that call returns. The boxes are read before the typing, otherwise the
  // shown values would be the typed ones.
  auto fill = [&](QDialog& dialog) {
    auto value = [&](const char* name) {
      return dialog.findChild<QSpinBox*>(QString::fromLatin1(name))->value();
    };
    shown = {value("seLocationSize"), value("seMaxX"), value("seMaxY")};
    // The order must match that of the typed texts, which are paired with these names by index;
    // there may be three texts at most.
    const char* spin_edits[] = {"seLocationSize", "seMaxX", "seMaxY"};
    for (std::size_t i = 0; i < row.typed.size(); ++i) {
      TypeInto(dialog, spin_edits[i], row.typed[i]);
    }
  };
  if (*row.button != '\0') {
    script.Press(row.button, fill);
  } else {
    script.Close(fill);
  }

  Choose("itMapOptions");

  EXPECT_EQ(shown, row.shown);
  const TZRMap& map = window->Map();
  EXPECT_EQ((Sizes{map.LocationSize(), map.MaxX(), map.MaxY()}), row.result);
  std::vector<Shown> expected{{Shown::Window, "TfrmMapOptions"}};
  if (!row.error.empty()) expected.push_back({Shown::Error, row.error});
  EXPECT_EQ(script.Record(), expected);
}

// OK applies the location size, then MaxX, then MaxY, and stops at the first refusal without
// undoing what came before. MaxXBelowAnObject types 20, 44, 30: the size becomes 20, the 44 is
// refused because of the wall at 45, and MaxY stays 40. In MaxYBelowAnObject 25 and 70 are kept
// and 54 is refused. Typed values are clamped: 250 to 100, 2000000 to 1000000 and -3 to 0.
INSTANTIATE_TEST_SUITE_P(
    Dialog, MapOptionsTest,
    testing::Values(
        OptionsCase{"StartUpValues", {}, {}, "", {30, 40, 40}, {30, 40, 40}, ""},
        OptionsCase{"LocationSizeAbove100ShowsAndSets100",
                    [](TZRMap& map) { map.SetLocationSize(150); },
                    {},
                    "btnOk",
                    {100, 40, 40},
                    {100, 40, 40},
                    ""},
        OptionsCase{"TypedValues", {}, {"0", "70", "80"}, "btnOk", {30, 40, 40}, {0, 70, 80}, ""},
        OptionsCase{"TypedValuesClamped",
                    {},
                    {"250", "2000000", "-3"},
                    "btnOk",
                    {30, 40, 40},
                    {100, 1000000, 0},
                    ""},
        OptionsCase{"MaxXBelowAnObject",
                    [](TZRMap& map) {
                      // Raised before the wall is added, as 45 lies beyond the starting limit of
                      // 40.
                      map.SetMaxX(50);
                      map.Add(WallAt(45, 0));
                    },
                    {"20", "44", "30"},
                    "btnOk",
                    {30, 50, 40},
                    {20, 50, 40},
                    "TZRMap.SetMaxX - есть локации, выходящие за пределы X=44"},
        OptionsCase{"MaxYBelowAnObject",
                    [](TZRMap& map) {
                      map.SetMaxY(60);
                      map.Add(WallAt(0, 55));
                    },
                    {"25", "70", "54"},
                    "btnOk",
                    {30, 40, 60},
                    {25, 70, 60},
                    "TZRMap.SetMaxY - есть локации, выходящие за пределы Y=54"},
        OptionsCase{
            "CancelAfterTyping", {}, {"5", "6", "7"}, "btnCancel", {30, 40, 40}, {30, 40, 40}, ""},
        OptionsCase{"CloseAfterTyping", {}, {"5", "6", "7"}, "", {30, 40, 40}, {30, 40, 40}, ""}),
    [](const testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

TEST_F(EditorTest, MapOptionsDialogCarriesItsTexts) {
  std::vector<std::string> texts;
  // The texts are gathered while the dialog is open and compared after it has closed; the title
  // comes first, then the labels in the order of their names.
  script.Close([&](QDialog& dialog) {
    texts.push_back(dialog.windowTitle().toStdString());
    for (const char* label : {"Label1", "Label2", "Label3"}) {
      texts.push_back(dialog.findChild<QLabel*>(QString::fromLatin1(label))->text().toStdString());
    }
  });
  Choose("itMapOptions");
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Изменение параметров карты", "Размер локации, пикселей",
                                      "Размер карты по горизонатли (X), локаций",
                                      "Размер карты по вертикали (Y), локаций"}));
}

}  // namespace
}  // namespace testing_support
