/*
 * Plays one short session from start to finish: a wall is added, the map is saved, and the file is
 * compared with the bytes spelled out here.
 */
#include <QDialog>

#include "tests/editor/dialog_controls.h"
#include "tests/editor/editor_fixture.h"

namespace testing_support {
namespace {

// The map the editor starts with and one wall at (2, 3) with its left and
// top sides and no doors.
const Bytes kOneWallMap =
    Hex("06 00 00 00 'TZRMap' 04 00 00 00  00 00 00 00  00 00 00 00  01 00 00 00"
        "07 00 00 00 'TZRWall'"
        "07 00 00 00 'TZRWall' 04 00 00 00  00 00 00 00  02 00 00 00  03 00 00 00"
        "15 00 00 00 'TZRWallPartsContainer' 04 00 00 00  00 00 00 00  FF FF FF FF  00 00 00 00"
        "05"
        "28 00 00 00  28 00 00 00  1E 00 00 00"
        "0D 00 00 00 'TZRAxesSystem' 04 00 00 00  00 00 00 00  00 00 00 00  91 01 00 00"
        "00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 F0 BF");

TEST_F(EditorTest, UserAddsAWallAndSavesTheMapFile) {
  // Both steps are queued up front, the wall window before the file dialog. The name is given
  // without a suffix, yet the file is expected as level.zrm.
  script.Press("btnOk",
               [](QDialog& dialog) {
                 TickSides(dialog, {sideLeft, sideTop});
               })
      .ChooseFile(PathOf("level"));

  Choose("mnAddWall");
  // This pixel is the middle of location (2, 3): (75 - 15) / 30 = 2 and (401 - 296 - 15) / 30 = 3.
  PointAt(75, 296);
  ClickMap();
  Choose("mnSave");

  ASSERT_EQ(kOneWallMap.size(), 167u);
  EXPECT_EQ(Dump(ReadBytes(PathOf("level.zrm"))), Dump(kOneWallMap));
  EXPECT_EQ(Text("lbMode"), "Выбор действия");
}

}  // namespace
}  // namespace testing_support
