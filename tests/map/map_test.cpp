/*
 * Tests the map as a container that repaints itself: limits, drawing order, queries by location
 * and ownership of the axes system. Adding, deleting or changing a display setting triggers
 * Redraw, which fills the image and then draws the children in list order through the axes system.
 * The recording image notes each call, so the tests can count fills and compare positions.
 * Changing a limit does not repaint, but it is refused if an object already stands beyond it.
 */
#include "zorvan-map/map/map.h"

#include <gtest/gtest.h>

#include "tests/map/marker.h"
#include "zorvan-map/map/undrawable_objects.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/model/model_error.h"
#include "zorvan-map/platform/error.h"

namespace {

using testing_support::MarkerAt;
using testing_support::MarkerMap;

// The marker at 5, 7 decides: a limit equal to its position passes, one less fails. The marker at
// -9, -9 blocks none of these values, as only the upper side counts. A refusal leaves both limits
// at 40.
TEST(Map, LimitsRefuseOnlyWhenAnObjectStandsBeyond) {
  const struct {
    char axis;
    std::int32_t limit;
    const char* error;
  } cases[] = {
      {'x', 5, nullptr},
      {'x', 4, "TZRMap.SetMaxX - есть локации, выходящие за пределы X=4"},
      {'x', -1, "TZRMap.SetMaxX - есть локации, выходящие за пределы X=-1"},
      {'y', 7, nullptr},
      {'y', 6, "TZRMap.SetMaxY - есть локации, выходящие за пределы Y=6"},
  };
  for (const auto& c : cases) {
    MarkerMap editor;
    editor.map.Add(MarkerAt(-9, -9));
    editor.map.Add(MarkerAt(5, 7));
    editor.image.ClearCalls();
    try {
      c.axis == 'x' ? editor.map.SetMaxX(c.limit) : editor.map.SetMaxY(c.limit);
      EXPECT_EQ(c.error, nullptr);
      EXPECT_EQ(c.axis == 'x' ? editor.map.MaxX() : editor.map.MaxY(), c.limit);
    } catch (const ModelError& e) {
      ASSERT_NE(c.error, nullptr) << e.what();
      EXPECT_STREQ(e.what(), c.error);
      EXPECT_EQ(editor.map.MaxX(), 40);
      EXPECT_EQ(editor.map.MaxY(), 40);
    }
    EXPECT_TRUE(editor.image.Calls().empty()) << "limits never repaint";
  }
}

// With no objects to exclude, even a negative limit is accepted.
TEST(Map, AnEmptyMapTakesAnyLimit) {
  TZRMap map;
  map.SetMaxX(0);
  map.SetMaxY(-20);
  EXPECT_EQ(map.MaxX(), 0);
  EXPECT_EQ(map.MaxY(), -20);
}

// MarkerMap has already set these three values, so setting them again must not paint. Afterwards
// each real change adds one fill, and the counts run on because the calls are not cleared.
TEST(Map, SettersRepaintOnlyWhenTheValueChanges) {
  MarkerMap editor;
  editor.map.SetLocationSize(30);
  editor.map.SetAxesSystem(&editor.axes);
  editor.map.SetImage(&editor.image);
  EXPECT_EQ(editor.image.Fills(), 0);
  editor.map.SetLocationSize(20);
  EXPECT_EQ(editor.image.Fills(), 1);
  TZRAxesSystem other;
  other.SetScaleX(1.0);
  other.SetScaleY(1.0);
  editor.map.SetAxesSystem(&other);
  EXPECT_EQ(editor.image.Fills(), 2);
}

// The fill covers the whole 841 by 401 image. The marker at 2, 3 moves to 60, 401 - 90 = 311, and
// the one at 0, 0 to 0, 401. It comes second because it was added second, not because of its
// position.
TEST(Map, RedrawFillsThenDrawsChildrenInListOrder) {
  MarkerMap editor;
  editor.map.Redraw();
  EXPECT_EQ(editor.image.Calls(), std::vector<std::string>{"FillRect(0, 0, 841, 401)"});

  editor.map.Add(MarkerAt(2, 3));
  editor.map.Add(MarkerAt(0, 0));
  editor.image.ClearCalls();
  editor.map.Redraw();
  EXPECT_EQ(editor.image.Calls(), (std::vector<std::string>{"FillRect(0, 0, 841, 401)",
                                                            "MoveTo(60, 311)", "MoveTo(0, 401)"}));
}

// Setting the image is itself a change and repaints. Without an axes system positions cannot be
// converted, so the marker is left out and only the fill is recorded.
TEST(Map, RedrawWithoutImageDoesNothingAndWithoutAxesOnlyFills) {
  TZRMap map;
  map.Add(MarkerAt(1, 1));
  map.Redraw();
  platform::RecordingImage image(20, 10);
  map.SetImage(&image);
  EXPECT_EQ(image.Calls(), std::vector<std::string>{"FillRect(0, 0, 20, 10)"});
}

// The zero scale makes the first marker's conversion throw. The error leaves Redraw at once, so
// the image keeps the fill that was already made.
TEST(Map, AnErrorWhileDrawingLeavesTheLaterChildrenUndrawn) {
  MarkerMap editor;
  editor.map.Add(MarkerAt(1, 1));
  editor.map.Add(MarkerAt(2, 2));
  editor.axes.SetScaleX(0.0);
  editor.image.ClearCalls();
  EXPECT_THROW(editor.map.Redraw(), platform::FloatDivideByZeroError);
  EXPECT_EQ(editor.image.Calls(), std::vector<std::string>{"FillRect(0, 0, 841, 401)"});
}

// A plain unit cannot draw itself. A game's repaint stops at it, as ever; a
// view's repaint draws everything else and the view learns which objects it
// must mark itself.
TEST(Map, AViewsRepaintLeavesOutWhatCannotDrawItself) {
  MarkerMap editor;
  // Must be set before the units are added: Add repaints, and the first unit would make that
  // repaint throw.
  editor.map.SetSkipsUndrawable(true);
  editor.map.Add(MarkerAt(1, 1));
  auto unit = std::make_unique<TZRUnit>();
  unit->SetX(2);
  const TZRLocationObject& first_unit = editor.map.Add(std::move(unit));
  editor.map.Add(MarkerAt(2, 2));
  const TZRLocationObject& second_unit = editor.map.Add(std::make_unique<TZRUnit>());
  // Back to the strict mode: the marker at 1, 1 is drawn at 30, 371, then the unit throws, and the
  // marker at 2, 2 is not reached.
  editor.map.SetSkipsUndrawable(false);
  editor.image.ClearCalls();
  EXPECT_THROW(editor.map.Redraw(), platform::AbstractError);
  EXPECT_EQ(editor.image.Calls(),
            (std::vector<std::string>{"FillRect(0, 0, 841, 401)", "MoveTo(30, 371)"}));

  editor.map.SetSkipsUndrawable(true);
  editor.image.ClearCalls();
  editor.map.Redraw();
  EXPECT_EQ(editor.image.Calls(), (std::vector<std::string>{"FillRect(0, 0, 841, 401)",
                                                            "MoveTo(30, 371)", "MoveTo(60, 341)"}));
  const std::vector<const TZRLocationObject*> undrawable = UndrawableObjects(editor.map);
  EXPECT_EQ(undrawable, (std::vector<const TZRLocationObject*>{&first_unit, &second_unit}));
  // Two units but one name: repeated class names are merged.
  EXPECT_EQ(ClassNamesOf(undrawable), std::vector<std::string>{"TZRUnit"});
  EXPECT_EQ(editor.image.Fills(), 1) << "finding them repaints nothing";

  // The higher index goes first. Deleting 1 first would shift the second unit down to 2.
  editor.map.Delete(3);
  editor.map.Delete(1);
  EXPECT_TRUE(UndrawableObjects(editor.map).empty());
  EXPECT_TRUE(ClassNamesOf({}).empty());
}

// The only child has index 0, so 1 is out of range and refused before any repaint. A successful
// Add or Delete costs one fill each.
TEST(Map, AddAndDeleteRepaintAndABadIndexDoesNot) {
  MarkerMap editor;
  TZRLocationObject& added = editor.map.Add(MarkerAt(3, 4));
  EXPECT_EQ(editor.image.Fills(), 1);
  EXPECT_EQ(added.Owner(), &editor.map);
  EXPECT_EQ(added.OwnerMap(), &editor.map);
  EXPECT_THROW(editor.map.Delete(1), ModelError);
  EXPECT_EQ(editor.image.Fills(), 1);
  editor.map.Delete(0);
  EXPECT_EQ(editor.image.Fills(), 2);
  EXPECT_EQ(editor.map.Count(), 0);
}

// An empty location gives an empty collection, not null. The marker at 7, 5 has the coordinates
// swapped and would show up if column and row were mixed up. The class name must match the
// object's own exactly: other letter case or the name TZRDrawMapObject finds nothing.
TEST(Map, LocationQueriesAnswerNewCollectionsInMapOrder) {
  MarkerMap editor;
  TZRLocationObject& first = editor.map.Add(MarkerAt(5, 7));
  editor.map.Add(MarkerAt(7, 5));
  TZRLocationObject& second = editor.map.Add(MarkerAt(5, 7));

  auto empty = editor.map.GetObjectsAt(0, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Count(), 0);

  auto found = editor.map.GetObjectsAt(5, 7);
  ASSERT_EQ(found->Count(), 2);
  EXPECT_EQ(found->GetItem(0), &first);
  EXPECT_EQ(found->GetItem(1), &second);

  EXPECT_EQ(editor.map.GetObjectsOfClassAt(5, 7, "TZRMarker")->Count(), 2);
  EXPECT_EQ(editor.map.GetObjectsOfClassAt(5, 7, "TZRMARKER")->Count(), 0);
  EXPECT_EQ(editor.map.GetObjectsOfClassAt(5, 7, "TZRDrawMapObject")->Count(), 0);
  // The collection only refers to the objects; dropping it leaves all three in the map.
  found.reset();
  EXPECT_EQ(editor.map.Count(), 3);
}

TEST(Map, IsAMapWithItsCaption) {
  TZRMap map;
  EXPECT_TRUE(map.IsMap());
  EXPECT_EQ(map.GetClassCaption(), "Карта");
}

}  // namespace

namespace {

// An adopted system belongs to the map, while one passed to SetAxesSystem stays with the caller,
// as it must here where it is a local variable. Pointers to the adopted system are no longer valid
// once another is set.
TEST(Map, OwnsAnAdoptedAxesSystemAndDropsItWhenGivenAnother) {
  TZRMap map;
  auto axes = std::make_unique<TZRAxesSystem>();
  axes->SetOriginY(7);
  map.AdoptAxesSystem(std::move(axes));
  ASSERT_NE(map.AxesSystem(), nullptr);
  EXPECT_EQ(map.AxesSystem()->OriginY(), 7);
  TZRAxesSystem given;
  map.SetAxesSystem(&given);
  EXPECT_EQ(map.AxesSystem(), &given);
}

}  // namespace
