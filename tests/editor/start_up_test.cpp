/*
 * Checks the state a freshly built editor window is in before the user does anything, and how it
 * follows the first pointer moves. The tests read that state from several sides: labels and scroll
 * bars found by object name, the view's axes and pointer, the dialog registers, the painted
 * picture and the bytes the map writes. The default values recur across these tests, so changing
 * one of them usually breaks several.
 */
#include <QScrollBar>
#include <QWidget>

#include "editor/view/image_control.h"
#include "tests/editor/editor_fixture.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

struct BarState {
  int minimum;
  int maximum;
  int position;
  bool operator==(const BarState&) const = default;
};

BarState StateOf(const QScrollBar& bar) {
  return {bar.minimum(), bar.maximum(), bar.value()};
}

// The comparison covers alpha too, so a transparent white pixel fails. A picture with no pixels
// passes, which is why the caller also checks the size.
bool AllWhite(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != 0xffffffff) return false;
    }
  }
  return true;
}

TEST_F(EditorTest, StartsWithTheDefaultMapInSelectMode) {
  EXPECT_EQ(Text("lbMode"), "Выбор действия");
  EXPECT_EQ(Text("lbCoord"), "0, 401");
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
  EXPECT_EQ(window->Tools().CurrentStruct(), nullptr);
  EXPECT_EQ(Find<QWidget>("imMap").cursor().shape(), Qt::ArrowCursor);

  const TZRMap& map = window->Map();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.MaxX(), 40);
  EXPECT_EQ(map.MaxY(), 40);
  EXPECT_EQ(map.LocationSize(), 30);
  // Compares addresses, not values: the map draws through the view's own axes object, so a zoom or
  // pan reaches the map without copying.
  EXPECT_EQ(map.AxesSystem(), &window->View().Navigation().AxesSystem());
  EXPECT_EQ(map.Image(), &Find<editor::ImageControl>("imMap"));
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginX(), 0);
  // The origin equals the image height and the y scale is negative, so map y grows upwards from
  // the lower edge: map y 30 falls on pixel row 401 - 30 = 371.
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginY(), 401);
  EXPECT_EQ(window->View().Navigation().AxesSystem().ScaleX(), 1.0);
  EXPECT_EQ(window->View().Navigation().AxesSystem().ScaleY(), -1.0);

  // The parentheses keep the macro from splitting the braced values at their commas.
  EXPECT_EQ(StateOf(Find<QScrollBar>("ScrollBarHor")), (BarState{0, 100, 0}));
  EXPECT_EQ(StateOf(Find<QScrollBar>("ScrollBarVert")), (BarState{0, 100, 100}));
  EXPECT_EQ(window->View().Pointer().MouseX(), 0);
  EXPECT_EQ(window->View().Pointer().MouseY(), 0);
  EXPECT_EQ(window->ProgramVersion(), 10002);
  EXPECT_TRUE(script.Record().empty());
}

TEST_F(EditorTest, RegistersTheWallWithItsEditAndAddDialogs) {
  // Both registers fill one list, edit before add, so an extra, missing or reordered entry fails
  // the comparison.
  std::vector<std::string> entries;
  for (const TZRMObjectsRegister* objects :
       {&window->Registers().EditRegister(), &window->Registers().AddRegister()}) {
    for (std::int32_t index = 0; index < objects->Count(); ++index) {
      const TZRMRegisterStruct& entry = objects->GetStruct(index);
      entries.push_back(objects->GetText(index) + " " + entry.ObjectClass()->name + " " +
                        entry.EditForm()->metaObject()->className());
    }
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"Стена TZRWall TfrmWallParameters",
                                               "Стена TZRWall TfrmWallParametersAdd"}));
}

TEST_F(EditorTest, ShowsTheEmptyMapOnAWhiteImageOf841By401) {
  EXPECT_EQ(window->windowTitle().toStdString(), "Редактор карты для Zorvan Library");
  EXPECT_EQ(Picture().size(), QSize(841, 401));
  const auto& image = Find<editor::ImageControl>("imMap");
  EXPECT_EQ(image.Width(), 841);
  EXPECT_EQ(image.Height(), 401);
  // One more row below the map's image shows the sides on its lower edge.
  EXPECT_EQ(image.size(), QSize(841, 402));
  EXPECT_TRUE(AllWhite(Picture()));
}

TEST_F(EditorTest, HoldsTheMapTheRecordOfWhichIsTheEmptyStartUpMap) {
  const Bytes start_up_map =
      Hex("06 00 00 00 'TZRMap' 04 00 00 00  00 00 00 00  FF FF FF FF  00 00 00 00"
          "28 00 00 00  28 00 00 00  1E 00 00 00"
          "0D 00 00 00 'TZRAxesSystem' 04 00 00 00  00 00 00 00  00 00 00 00  91 01 00 00"
          "00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 F0 BF");
  EXPECT_EQ(Dump(Written(window->Map())), Dump(start_up_map));
}

TEST_F(EditorTest, StoresEveryPointerMoveOverTheImage) {
  PointAt(12, 345);
  EXPECT_EQ(window->View().Pointer().MouseX(), 12);
  EXPECT_EQ(window->View().Pointer().MouseY(), 345);
  // Column 840 is the last of 841, and row 0 the top one: positions are kept as picture pixels,
  // with y not flipped.
  PointAt(840, 0);
  EXPECT_EQ(window->View().Pointer().MouseX(), 840);
  EXPECT_EQ(window->View().Pointer().MouseY(), 0);
}

}  // namespace
}  // namespace testing_support
