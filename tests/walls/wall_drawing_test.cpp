/*
 * Draws walls on a recording image and compares the canvas calls, in order, with literal texts.
 * EditorMap supplies the image, the axes and a map, and MakeWall builds the wall. Draw goes from
 * location coordinates to map units and from there to pixels, and a door replaces the plain line
 * of its side by a hinge circle and a leaf. Four tests call Draw on a free wall, while the last
 * goes through the map's Redraw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/walls/walls_fixture.h"
#include "zorvan-map/walls/wall.h"

namespace {

using walls_testing::DoorFields;
using walls_testing::EditorMap;
using walls_testing::MakeWall;
using Calls = std::vector<std::string>;

// With the editor's axes and location size 30 a wall at (2, 3) covers screen
// x 60 to 90 and screen y 311 (its lower edge) to 281 (its upper edge).
TEST(WallDrawing, CanvasCallsPerSideAndDoor) {
  // The wall spans map units 60 to 90 across and 90 to 120 up, and 401 minus map y gives the pixel
  // row, as 401 - 90 = 311. A circle reaches 4 around the hinge. The free end of an open leaf lies
  // 6 outside the wall: 60 - 6 = 54 on the left, 311 + 6 = 317 at the bottom. The bottom line ends
  // at 89 with or without a door.
  const struct {
    const char* what;
    TZRSides sides;
    std::vector<DoorFields> doors;
    Calls calls;
  } cases[] = {
      {"no sides", {}, {}, {}},
      {"left", {sideLeft}, {}, {"MoveTo(60, 311)", "LineTo(60, 281)"}},
      {"right", {sideRight}, {}, {"MoveTo(90, 311)", "LineTo(90, 281)"}},
      {"top", {sideTop}, {}, {"MoveTo(60, 281)", "LineTo(90, 281)"}},
      {"bottom stops short of the corner",
       {sideBottom},
       {},
       {"MoveTo(60, 311)", "LineTo(89, 311)"}},
      {"all four in side order",
       {sideBottom, sideTop, sideRight, sideLeft},
       {},
       {"MoveTo(60, 311)", "LineTo(60, 281)", "MoveTo(90, 311)", "LineTo(90, 281)",
        "MoveTo(60, 281)", "LineTo(90, 281)", "MoveTo(60, 311)", "LineTo(89, 311)"}},
      {"left open",
       {sideLeft},
       {{{sideLeft}, 0}},
       {"Ellipse(56, 307, 64, 315)", "MoveTo(60, 311)", "LineTo(54, 281)"}},
      {"left closed",
       {sideLeft},
       {{{sideLeft}, 1}},
       {"Ellipse(56, 307, 64, 315)", "MoveTo(60, 311)", "LineTo(60, 281)"}},
      {"right open",
       {sideRight},
       {{{sideRight}, 0}},
       {"Ellipse(86, 307, 94, 315)", "MoveTo(90, 311)", "LineTo(96, 281)"}},
      {"right closed",
       {sideRight},
       {{{sideRight}, 1}},
       {"Ellipse(86, 307, 94, 315)", "MoveTo(90, 311)", "LineTo(90, 281)"}},
      {"top open",
       {sideTop},
       {{{sideTop}, 0}},
       {"Ellipse(56, 277, 64, 285)", "MoveTo(60, 281)", "LineTo(90, 275)"}},
      {"top closed",
       {sideTop},
       {{{sideTop}, 1}},
       {"Ellipse(56, 277, 64, 285)", "MoveTo(60, 281)", "LineTo(90, 281)"}},
      {"bottom open",
       {sideBottom},
       {{{sideBottom}, 0}},
       {"Ellipse(56, 307, 64, 315)", "MoveTo(60, 311)", "LineTo(89, 317)"}},
      {"bottom closed",
       {sideBottom},
       {{{sideBottom}, 1}},
       {"Ellipse(56, 307, 64, 315)", "MoveTo(60, 311)", "LineTo(89, 311)"}},
      {"a door on a side the wall lacks",
       {sideTop},
       {{{sideLeft}, 0}},
       {"MoveTo(60, 281)", "LineTo(90, 281)"}},
      {"two doors on one side show the first",
       {sideRight},
       {{{sideRight}, 1}, {{sideRight}, 0}},
       {"Ellipse(86, 307, 94, 315)", "MoveTo(90, 311)", "LineTo(90, 281)"}},
      {"two hinges on one corner, the bottom last",
       {sideLeft, sideBottom},
       {{{sideLeft}, 1}, {{sideBottom}, 0}},
       {"Ellipse(56, 307, 64, 315)", "MoveTo(60, 311)", "LineTo(60, 281)",
        "Ellipse(56, 307, 64, 315)", "MoveTo(60, 311)", "LineTo(89, 317)"}},
      {"a door and plain sides",
       {sideLeft, sideTop, sideRight},
       {{{sideTop}, 0}},
       {"MoveTo(60, 311)", "LineTo(60, 281)", "MoveTo(90, 311)", "LineTo(90, 281)",
        "Ellipse(56, 277, 64, 285)", "MoveTo(60, 281)", "LineTo(90, 275)"}},
  };
  for (const auto& c : cases) {
    EditorMap editor;
    auto wall = MakeWall(2, 3, c.sides);
    // Table order matters here, because the first door on a side decides how that side is drawn.
    for (const DoorFields& door : c.doors) wall->Parts().AddPart(walls_testing::MakeDoor(door));
    wall->Draw(editor.image, 30, editor.axes);
    EXPECT_EQ(editor.image.Calls(), c.calls) << c.what;
  }
}

// At scale 2 the circle's horizontal extent of 8 map units is 4 pixels, while
// the vertical one stays 8 pixels.
TEST(WallDrawing, TheHingeIsWidenedInMapUnitsAcrossAndInPixelsDown) {
  EditorMap editor;
  editor.axes.SetScaleX(2.0);
  editor.axes.SetScaleY(-2.0);
  const auto wall = MakeWall(2, 3, {sideLeft}, {{{sideLeft}, 0}});
  wall->Draw(editor.image, 30, editor.axes);
  // Map x 60 is pixel 30, and map y 90 is row 401 - 90 / 2 = 356. Across, 56 and 64 become 28 and
  // 32; down, 356 gets 4 pixels either way. The leaf's end at map x 54 lands on 27.
  EXPECT_EQ(editor.image.Calls(),
            (Calls{"Ellipse(28, 352, 32, 360)", "MoveTo(30, 356)", "LineTo(27, 341)"}));
}

// On a display at 200 % the map is shown through axes of half the scale on
// an image of twice the pixels: the circle is 16 pixels across and down.
TEST(WallDrawing, TheHingeStaysRoundAtDisplayScaleTwo) {
  EditorMap editor;
  editor.image.SetDisplayScale(2.0);
  // The origin doubles with the pixels, 2 * 401 = 802, and a scale of 0.5 doubles lengths, so map
  // y 90 becomes 802 - 180 = 622. The circle reaches 4 / 0.5 = 8 across and 4 * 2 = 8 down.
  editor.axes.SetOriginY(802);
  editor.axes.SetScaleX(0.5);
  editor.axes.SetScaleY(-0.5);
  const auto wall = MakeWall(2, 3, {sideLeft}, {{{sideLeft}, 0}});
  wall->Draw(editor.image, 30, editor.axes);
  EXPECT_EQ(editor.image.Calls(),
            (Calls{"Ellipse(112, 614, 128, 630)", "MoveTo(120, 622)", "LineTo(108, 562)"}));
}

// 65536 * 32768 is 2^31, which wraps to -2^31 as a 32-bit product.
TEST(WallDrawing, LocationEdgesAreWrappingThirtyTwoBitProducts) {
  EditorMap editor;
  const auto wall = MakeWall(65536, 0, {sideLeft, sideBottom});
  wall->Draw(editor.image, 32768, editor.axes);
  // The bottom line ends at the wrapped left edge plus 32768 - 1, which is -2147450881. The rows
  // do not wrap: 401 - 32768 = -32367.
  EXPECT_EQ(editor.image.Calls(), (Calls{"MoveTo(-2147483648, 401)", "LineTo(-2147483648, -32367)",
                                         "MoveTo(-2147483648, 401)", "LineTo(-2147450881, 401)"}));
}

TEST(WallDrawing, TheMapRepaintDrawsWallsOverTheBackground) {
  EditorMap editor;
  editor.map.Add(MakeWall(2, 3, {sideTop}, {{{sideTop}, 1}}));
  editor.map.Add(MakeWall(0, 0, {sideLeft}));
  // Drops what was recorded while the walls were added, so that only the calls of Redraw are
  // compared.
  editor.image.ClearCalls();
  editor.map.Redraw();
  // One fill comes first, then the walls in the order they were added. The wall at (0, 0) runs
  // from row 401 to 401 - 30 = 371.
  EXPECT_EQ(editor.image.Calls(),
            (Calls{"FillRect(0, 0, 841, 401)", "Ellipse(56, 277, 64, 285)", "MoveTo(60, 281)",
                   "LineTo(90, 281)", "MoveTo(0, 401)", "LineTo(0, 371)"}));
}

}  // namespace
