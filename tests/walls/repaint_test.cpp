// A repaint draws only what can show, and inside a repaint scope the map is
// repainted once, at its end, to the picture that repainting after every
// change gives.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/walls/walls_fixture.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/walls/wall.h"

namespace {

using walls_testing::EditorMap;
using walls_testing::MakeWall;
using Calls = std::vector<std::string>;

// A unit of a game's own: it marks its location wherever that is, and
// answers no reach, so every repaint draws it.
class TZRFlag : public TZRUnit {
  ZR_DECLARE_CLASS()

 public:
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override {
    image.GetCanvas().MoveTo(axes.MapToScreenX(static_cast<double>(X()) * location_size),
                             axes.MapToScreenY(static_cast<double>(Y()) * location_size));
  }
};

ZR_DEFINE_CLASS(TZRFlag, &TZRUnit::Class(), platform::MakeInstance<TZRFlag>, nullptr)

std::unique_ptr<TZRFlag> FlagAt(std::int32_t x, std::int32_t y) {
  auto flag = std::make_unique<TZRFlag>();
  flag->SetX(x);
  flag->SetY(y);
  return flag;
}

// The calls of a repaint of the map as it stands, on a fresh image; the map's
// own image is repainted too.
Calls RepaintedNow(TZRMap& map) {
  platform::RecordingImage image(841, 401);
  platform::Image* shown = map.Image();
  map.SetImage(&image);
  map.SetImage(shown);
  return image.Calls();
}

TEST(Repaint, SkipsTheWallsThatCannotShowAndKeepsMapOrder) {
  EditorMap editor;
  editor.map.Add(MakeWall(2, 3, {sideLeft}));
  editor.map.Add(MakeWall(500, 3, {sideLeft}));
  editor.map.Add(FlagAt(900, 900));
  editor.map.Add(MakeWall(-2, 3, {sideRight}, {{{sideRight}, 0}}));
  editor.map.Add(MakeWall(2, -500, {sideTop}));
  editor.map.Add(MakeWall(0, 0, {sideBottom}));
  editor.image.ClearCalls();
  editor.map.Redraw();
  // The door of the wall left of the image reaches into it.
  EXPECT_EQ(editor.image.Calls(),
            (Calls{"FillRect(0, 0, 841, 401)", "MoveTo(60, 311)", "LineTo(60, 281)",
                   "MoveTo(27000, -26599)", "Ellipse(-34, 307, -26, 315)", "MoveTo(-30, 311)",
                   "LineTo(-24, 281)", "MoveTo(0, 401)", "LineTo(29, 401)"}));
}

class RepaintScope : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Classes().Register(TZRFlag::Class());
    editor.map.Add(MakeWall(2, 3, {sideLeft}));
    editor.image.ClearCalls();
  }

  EditorMap editor;
};

TEST_F(RepaintScope, RepaintsOnceAtItsEndAsAfterTheLastChange) {
  {
    const TZRMap::RepaintScope outer(editor.map);
    TZRWall& added = static_cast<TZRWall&>(editor.map.Add(MakeWall(4, 4, {sideTop})));
    {
      const TZRMap::RepaintScope inner(editor.map);
      added.SetSides({sideBottom});
      editor.map.Add(MakeWall(5, 5, {sideRight}));
    }
    added.SetX(6);
    editor.map.Delete(0);
    editor.map.SetLocationSize(20);
    EXPECT_TRUE(editor.image.Calls().empty());
  }
  EXPECT_EQ(editor.image.Fills(), 1);
  const Calls painted = editor.image.Calls();
  EXPECT_EQ(painted, RepaintedNow(editor.map));
}

TEST_F(RepaintScope, AScopeWithoutChangesDoesNotRepaint) {
  { const TZRMap::RepaintScope scope(editor.map); }
  EXPECT_TRUE(editor.image.Calls().empty());
}

TEST_F(RepaintScope, RepaintsThatMightFailRunAtOnce) {
  // A game's unit may draw anything, and a zero scale fails every wall.
  editor.map.Add(FlagAt(1, 1));
  editor.image.ClearCalls();
  {
    const TZRMap::RepaintScope scope(editor.map);
    editor.map.Add(MakeWall(4, 4, {sideTop}));
    editor.map.Add(MakeWall(5, 5, {sideTop}));
    EXPECT_EQ(editor.image.Fills(), 2);
  }
  EXPECT_EQ(editor.image.Fills(), 2);

  editor.map.Delete(3);
  editor.map.Delete(2);
  editor.axes.SetScaleX(0.0);
  editor.image.ClearCalls();
  const TZRMap::RepaintScope scope(editor.map);
  EXPECT_THROW(editor.map.Add(MakeWall(6, 6, {sideTop})), platform::FloatDivideByZeroError);
  EXPECT_EQ(editor.image.Calls(), Calls{"FillRect(0, 0, 841, 401)"});
}

TEST_F(RepaintScope, AWaitingRepaintIsDoneBeforeDrawingOverTheImageOrLeavingIt) {
  platform::RecordingImage other(841, 401);
  {
    const TZRMap::RepaintScope scope(editor.map);
    TZRLocationObject& added = editor.map.Add(MakeWall(4, 4, {sideTop}));
    editor.map.DrawOver(added);
    EXPECT_EQ(editor.image.Fills(), 1);
    EXPECT_EQ(editor.image.Calls().back(), "LineTo(150, 251)");
    editor.map.Add(MakeWall(5, 5, {sideTop}));
    editor.map.SetImage(&other);
    EXPECT_EQ(editor.image.Fills(), 2);
    EXPECT_TRUE(other.Calls().empty());
  }
  EXPECT_EQ(other.Fills(), 1);
  editor.map.SetImage(&editor.image);
}

TEST_F(RepaintScope, AnErrorEndingTheScopeStillLeavesTheChangesPainted) {
  try {
    const TZRMap::RepaintScope scope(editor.map);
    editor.map.Add(MakeWall(4, 4, {sideTop}));
    throw std::runtime_error("the command failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(editor.image.Fills(), 1);
  const Calls painted = editor.image.Calls();
  EXPECT_EQ(painted, RepaintedNow(editor.map));
}

}  // namespace
