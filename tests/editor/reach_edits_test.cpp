// The reach the window shows follows every edit made through it: after each
// step it holds what a reach made afresh on the map holds, and the path it
// draws to the target is as long as the shortest one.
#include <QApplication>
#include <QClipboard>
#include <QSpinBox>
#include <QUndoStack>
#include <functional>
#include <string>
#include <vector>

#include "editor/document/selection_edits.h"
#include "tests/editor/dialog_controls.h"
#include "tests/editor/selection_fixture.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/play/reach.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

using editor::Location;

const TZRSides kRight{sideRight};
constexpr Location kStart{1, 1};
constexpr Location kTarget{9, 6};

// Limits 11 x 8, 108 locations: walls on column 5 with their right sides,
// the one on row 4 with a closed door there, so the start reaches the six
// columns on its side.
void PlaceLevel(TZRMap& map) {
  map.SetMaxX(11);
  map.SetMaxY(8);
  for (std::int32_t y = 0; y <= 8; ++y) {
    auto wall = WallAt(5, y);
    wall->SetSides(kRight);
    if (y == 4) {
      auto door = std::make_unique<TZRDoor>();
      door->SetSides(kRight);
      door->SetClosed(true);
      wall->Parts().AddPart(std::move(door));
    }
    map.Add(std::move(wall));
  }
}

class ReachEditsTest : public SelectionTest {
 protected:
  QUndoStack& History() const { return window->Document().UndoStack(); }

  void ExpectShownAsFresh(const std::string& what) const {
    const play::LiveReach* shown = window->ShownReach();
    ASSERT_NE(shown, nullptr) << what;
    const TZRMap& map = window->Map();
    const play::Reach fresh(map, {kStart.x, kStart.y}, play::DoorPolicy::AsSaved);
    ASSERT_EQ(shown->Count(), fresh.Count()) << what;
    for (std::int32_t y = -1; y <= map.MaxY() + 1; ++y) {
      for (std::int32_t x = -1; x <= map.MaxX() + 1; ++x) {
        ASSERT_EQ(shown->Contains({x, y}), fresh.Contains({x, y}))
            << what << " at " << x << ", " << y;
      }
    }
    const auto shortest = fresh.PathTo({kTarget.x, kTarget.y});
    EXPECT_EQ(Image().Layers().path.size(), shortest ? shortest->size() : 0u) << what;
  }
};

TEST_F(ReachEditsTest, TheShownReachIsAFreshOneAfterEveryEdit) {
  PlaceLevel(window->Map());
  const QString other = PathOf("other.zrm");
  {
    // The same level with limits 13 x 8, as the options step leaves them.
    TfrmZorvanMapEditor beside(QuietClock());
    PlaceLevel(beside.Map());
    beside.Map().SetMaxX(13);
    WriteMapFile(beside.Map(), other.toStdString());
  }
  Choose("itReach");
  ClickAt(kStart);
  ClickAt(kTarget);
  ExpectShownAsFresh("at first");
  ASSERT_EQ(window->ShownReach()->Count(), 54u);

  const std::function<void(QDialog&)> right_column = [](QDialog& dialog) {
    TickSides(dialog, kRight);
    FindIn<QSpinBox>(dialog, "seCopyY").setValue(9);
  };
  const struct {
    const char* what;
    std::function<void()> act;
    std::size_t reached;
  } steps[] = {
      {"the door opened",
       [&] {
         Choose("mnAddDoors");
         ClickNear({5, 4}, sideRight);
       },
       108},
      {"walls added up column 8",
       [&] {
         script.Press("btnOk", right_column);
         Choose("mnAddWall");
         ClickAt({8, 0});
       },
       81},
      {"the wall on (8, 6) deleted",
       [&] {
         Choose("mnDeleteObject");
         ClickAt({8, 6});
       },
       108},
      {"two walls pasted on (8, 6)",
       [&] {
         QApplication::clipboard()->setText(QString::fromLatin1(
             R"([{"class": "TZRWall", "id": 0, "x": 0, "y": 0, "sides": 2, "parts": []},)"
             R"( {"class": "TZRWall", "id": 1, "x": 0, "y": 1, "sides": 2, "parts": []}])"));
         PointAt(Middle({8, 6}).x(), Middle({8, 6}).y());
         Choose("mnPaste");
       },
       81},
      {"the side on (8, 6) taken off",
       [&] {
         Choose("mnAddSides");
         ClickNear({8, 6}, sideRight);
       },
       108},
      {"undone", [&] { Choose("mnUndo"); }, 81},
      {"redone", [&] { Choose("mnRedo"); }, 108},
      {"a room drawn around the start",
       [&] {
         Choose("mnAddRoom");
         DragFrom({0, 0}, {2, 2});
       },
       9},
      // As the select tool moves a selection: while the reach shows, clicks
      // choose its start instead.
      {"the room moved three rows up",
       [&] {
         TZRMap& map = window->Map();
         std::vector<TZRLocationObject*> room;
         for (std::int32_t i = map.Count() - 8; i < map.Count(); ++i)
           room.push_back(map.GetItem(i));
         editor::MoveObjects(window->Document(), room, 0, 3);
       },
       99},
      {"three steps undone at once", [&] { History().setIndex(History().index() - 3); }, 81},
      {"all redone at once", [&] { History().setIndex(History().count()); }, 99},
      {"the limits widened",
       [&] {
         script.Press("btnOk",
                      [](QDialog& dialog) { FindIn<QSpinBox>(dialog, "seMaxX").setValue(13); });
         Choose("itMapOptions");
       },
       117},
      {"another map opened",
       [&] {
         script.AnswerSave(editor::SaveReply::Discard).ChooseFile(other);
         Choose("mnOpen");
       },
       54},
  };
  for (const auto& step : steps) {
    step.act();
    ExpectShownAsFresh(step.what);
    EXPECT_EQ(window->ShownReach()->Count(), step.reached) << step.what;
  }
  EXPECT_EQ(window->Map().MaxX(), 13);
}

}  // namespace
}  // namespace testing_support
