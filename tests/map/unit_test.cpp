/*
 * Pins down how a unit keeps two places at once: a whole-number location and an exact position
 * that the velocity moves on each tick. The tests drive ticks and setters, compare doubles bit for
 * bit and count the fills recorded by the editor map's image to see when a repaint happened. Units
 * that join a map have to be drawable, so those tests add a DrawnUnit; the others use a free
 * TZRUnit, with no map to repaint or to limit it. Later tests fix the stored record and how it is
 * read back.
 */
#include "zorvan-map/map/unit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/support/editor_map.h"
#include "zorvan-map/model/model_error.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/platform/numbers.h"

namespace {

using testing_support::Bytes;
using testing_support::EditorMap;
using testing_support::Hex;

// Stricter than comparing with ==, which takes 0.0 and -0.0 as equal.
std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

// A game's unit: marks its location with one MoveTo so repaints can be seen.
class DrawnUnit : public TZRUnit {
 public:
  // The override is required: a plain TZRUnit throws AbstractError when drawn, and adding an
  // object to the map already draws it.
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override {
    image.GetCanvas().MoveTo(axes.MapToScreenX(platform::WrapMul(X(), location_size)),
                             axes.MapToScreenY(platform::WrapMul(Y(), location_size)));
  }
};

TEST(Unit, ANewUnitStandsStillAtTheOrigin) {
  TZRUnit unit;
  EXPECT_EQ(unit.X(), 0);
  EXPECT_EQ(unit.Y(), 0);
  EXPECT_EQ(Bits(unit.PositionX()), Bits(0.0));
  EXPECT_EQ(Bits(unit.PositionY()), Bits(0.0));
  EXPECT_EQ(Bits(unit.VelocityX()), Bits(0.0));
  EXPECT_EQ(Bits(unit.VelocityY()), Bits(0.0));
  EXPECT_EQ(unit.Width(), 1.0);
  EXPECT_EQ(unit.Height(), 1.0);
  EXPECT_FALSE(unit.RedrawOnLocationChange());
  EXPECT_TRUE(unit.IsUnit());
  EXPECT_EQ(unit.GetClassCaption(), "Юнит");
  EXPECT_EQ(std::string(unit.ClassName()), "TZRUnit");
  EXPECT_FALSE(TZRUnit::Class().IsAbstract());
}

TEST(Unit, TicksAdvanceThePositionAndLetTheLocationFollowOnlyForward) {
  // In these runs the location moves on a tick that leaves the position at least 1 ahead of it,
  // and then takes the nearest whole number, halves going to the even one. At velocity 0.5 the
  // position 1.5 is just 0.5 ahead of location 1, which stays; at velocity 1.5 the same position
  // is 1.5 ahead of 0 and gives 2, and later 4.5 gives 4. Backward motion leaves the location at
  // 0.
  const struct {
    double velocity;
    double positions[5];
    std::int32_t locations[5];
  } runs[] = {
      {0.4, {0.4, 0.8, 1.2000000000000002, 1.6, 2.0}, {0, 0, 1, 1, 2}},
      {0.5, {0.5, 1.0, 1.5, 2.0, 2.5}, {0, 1, 1, 2, 2}},
      {1.5, {1.5, 3.0, 4.5, 6.0, 7.5}, {2, 3, 4, 6, 8}},
      {-1.0, {-1.0, -2.0, -3.0, -4.0, -5.0}, {0, 0, 0, 0, 0}},
  };
  for (const auto& run : runs) {
    // The same run along each axis, the other axis standing still.
    for (bool along_x : {true, false}) {
      TZRUnit unit;
      along_x ? unit.SetVelocityX(run.velocity) : unit.SetVelocityY(run.velocity);
      for (int tick = 0; tick < 5; ++tick) {
        unit.Tick();
        const double moving = along_x ? unit.PositionX() : unit.PositionY();
        const double still = along_x ? unit.PositionY() : unit.PositionX();
        // The expected 1.2000000000000002 is the double sum of three steps of 0.4; the literal 1.2
        // would fail this comparison.
        EXPECT_EQ(Bits(moving), Bits(run.positions[tick]))
            << run.velocity << " tick " << tick + 1 << ": " << moving;
        EXPECT_EQ(Bits(still), Bits(0.0));
        EXPECT_EQ(along_x ? unit.X() : unit.Y(), run.locations[tick])
            << run.velocity << " tick " << tick + 1;
        EXPECT_EQ(along_x ? unit.Y() : unit.X(), 0);
      }
    }
  }
}

TEST(Unit, TicksRepaintEveryTimeOrOnlyWhenTheLocationChanges) {
  // Velocity 0.4 gives the locations 0, 0, 1, 1, 2, so with the flag set ticks 3 and 5 repaint.
  const struct {
    bool only_on_location_change;
    std::vector<int> fills_per_tick;
  } cases[] = {
      {true, {0, 0, 1, 0, 1}},
      {false, {1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    EditorMap editor;
    auto& unit = static_cast<TZRUnit&>(editor.map.Add(std::make_unique<DrawnUnit>()));
    // Set before the loop clears the calls, because changing the flag of a unit on a map repaints
    // by itself and would be counted with the first tick.
    unit.SetRedrawOnLocationChange(c.only_on_location_change);
    unit.SetVelocityX(0.4);
    std::vector<int> fills;
    for (int tick = 0; tick < 5; ++tick) {
      editor.image.ClearCalls();
      unit.Tick();
      fills.push_back(editor.image.Fills());
    }
    EXPECT_EQ(fills, c.fills_per_tick) << c.only_on_location_change;
  }
}

TEST(Unit, TheRepaintFlagRepaintsTheMapOnlyWhenItChanges) {
  EditorMap editor;
  auto& unit = static_cast<TZRUnit&>(editor.map.Add(std::make_unique<DrawnUnit>()));
  editor.image.ClearCalls();
  // A new unit already has the flag off, so this changes nothing and must not repaint.
  unit.SetRedrawOnLocationChange(false);
  EXPECT_EQ(editor.image.Fills(), 0);
  unit.SetRedrawOnLocationChange(true);
  EXPECT_EQ(editor.image.Fills(), 1);
  unit.SetRedrawOnLocationChange(true);
  EXPECT_EQ(editor.image.Fills(), 1);

  TZRUnit free;
  // Without a map there is nothing to repaint, but the flag must still be stored.
  free.SetRedrawOnLocationChange(true);
  EXPECT_TRUE(free.RedrawOnLocationChange());
}

TEST(Unit, ATickMovesBeyondTheMapLimitsWithoutATest) {
  EditorMap editor;
  editor.map.SetMaxX(3);
  auto& unit = static_cast<TZRUnit&>(editor.map.Add(std::make_unique<DrawnUnit>()));
  // The setter accepts the limit itself; the tick then goes on to 4 without the limit check that
  // SetX makes.
  unit.SetX(3);
  unit.SetVelocityX(1.0);
  unit.Tick();
  EXPECT_EQ(unit.X(), 4);
  EXPECT_EQ(Bits(unit.PositionX()), Bits(4.0));
}

TEST(Unit, SetXAndSetYAlsoSetTheExactPosition) {
  EditorMap editor;
  auto& unit = static_cast<TZRUnit&>(editor.map.Add(std::make_unique<DrawnUnit>()));
  editor.image.ClearCalls();
  unit.SetX(5);
  unit.SetY(-2);
  EXPECT_EQ(editor.image.Fills(), 2);
  EXPECT_EQ(unit.X(), 5);
  EXPECT_EQ(Bits(unit.PositionX()), Bits(5.0));
  EXPECT_EQ(Bits(unit.PositionY()), Bits(-2.0));

  unit.SetRedrawOnLocationChange(true);
  unit.SetVelocityX(0.25);
  unit.SetVelocityY(0.5);
  // The position moves to 5.25 and -1.5, less than 1 ahead of 5 and -2, so the location stays
  // while the position gains a fraction for the setters below to drop.
  unit.Tick();
  EXPECT_EQ(unit.X(), 5);
  EXPECT_EQ(Bits(unit.PositionX()), Bits(5.25));
  EXPECT_EQ(Bits(unit.PositionY()), Bits(-1.5));

  editor.image.ClearCalls();
  unit.SetX(5);
  unit.SetY(-2);
  EXPECT_EQ(Bits(unit.PositionX()), Bits(5.0)) << "the fraction is dropped";
  EXPECT_EQ(Bits(unit.PositionY()), Bits(-2.0));
  EXPECT_EQ(editor.image.Fills(), 0) << "the location itself did not change";
}

TEST(Unit, PlacingExactlyKeepsTheLocationAndRepaintsNothing) {
  EditorMap editor;
  auto& unit = static_cast<TZRUnit&>(editor.map.Add(std::make_unique<DrawnUnit>()));
  editor.image.ClearCalls();
  unit.SetPositionX(7.75);
  unit.SetPositionY(-3.5);
  EXPECT_EQ(unit.X(), 0);
  EXPECT_EQ(unit.Y(), 0);
  EXPECT_EQ(Bits(unit.PositionX()), Bits(7.75));
  EXPECT_EQ(Bits(unit.PositionY()), Bits(-3.5));
  EXPECT_TRUE(editor.image.Calls().empty());
  // The velocity is still 0, so the tick adds nothing to the position. 7.75 is far enough ahead of
  // 0 to pull X to 8, while -3.5 lies behind and leaves Y at 0.
  unit.Tick();
  EXPECT_EQ(unit.X(), 8) << "the next tick lets the location catch up";
  EXPECT_EQ(unit.Y(), 0);
}

TEST(Unit, ARefusedMoveLeavesTheExactPosition) {
  const struct {
    char axis;
    const char* message;
  } cases[] = {
      {'x', "TZRWall.SetX выход за пределы карты. MaxX=40"},
      {'y', "TZRWall.SetY выход за пределы карты. MaxY=40"},
  };
  for (const auto& c : cases) {
    EditorMap editor;
    auto& unit = static_cast<TZRUnit&>(editor.map.Add(std::make_unique<DrawnUnit>()));
    unit.SetVelocityX(0.75);
    unit.SetVelocityY(0.75);
    // Gives the position a fraction while the location stays 0, so a setter that overwrote the
    // position before checking the limit would be noticed.
    unit.Tick();
    try {
      c.axis == 'x' ? unit.SetX(41) : unit.SetY(41);
      ADD_FAILURE() << c.axis << ": the move was taken";
    } catch (const ModelError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(unit.X(), 0);
    EXPECT_EQ(unit.Y(), 0);
    EXPECT_EQ(Bits(unit.PositionX()), Bits(0.75));
    EXPECT_EQ(Bits(unit.PositionY()), Bits(0.75));
  }
}

TEST(Unit, GetVelocityAnswersAnIndependentCopy) {
  TZRUnit unit;
  unit.SetVelocityX(0.5);
  unit.SetVelocityY(-2.0);
  // The caller owns the returned vector, and writing into it must not reach the unit.
  std::unique_ptr<TZRVector> velocity = unit.GetVelocity();
  ASSERT_EQ(velocity->Count(), 2);
  EXPECT_EQ(velocity->GetValue(0), 0.5);
  EXPECT_EQ(velocity->GetValue(1), -2.0);
  velocity->SetValue(0, 9.0);
  EXPECT_EQ(unit.VelocityX(), 0.5);
}

TEST(Unit, HitTestAsksWhetherACornerLiesInTheWholeNumberRectangle) {
  // The arguments are x, y, width and height of the tested rectangle; its corners count from (x,
  // y) over (x, y + height) and the opposite corner to (x + width, y). For {0.5, -0.5, 1.0, 1.0}
  // the second corner is (0.5, 0.5), inside the unit's 0..1 square, and the others fall outside.
  // Borders count as inside. A rectangle that encloses the unit has no corner in it and so misses.
  const struct {
    std::int32_t x, y;
    double width, height;
    double args[4];
    bool hit;
    const char* why;
  } cases[] = {
      {0, 0, 1.0, 1.0, {0.5, 0.5, 0.2, 0.2}, true, "all corners inside"},
      {0, 0, 1.0, 1.0, {-1.0, -1.0, 3.0, 3.0}, false, "encloses the unit, no corner inside"},
      {0, 0, 1.0, 1.0, {1.0, 0.0, 1.0, 1.0}, true, "first corner on the border"},
      {0, 0, 1.0, 1.0, {0.5, -0.5, 1.0, 1.0}, true, "only the second corner"},
      {0, 0, 1.0, 1.0, {-0.5, -0.5, 1.0, 1.0}, true, "only the third corner"},
      {0, 0, 1.0, 1.0, {-0.5, 0.5, 0.75, 1.0}, true, "only the fourth corner"},
      {0, 0, 1.0, 1.0, {1.0000001, 0.0, 1.0, 1.0}, false, "just right of the border"},
      {2, 3, 2.5, 0.5, {4.5, 3.5, 1.0, 1.0}, true, "far corner of a wide unit"},
      {2, 3, 2.5, 0.5, {4.5, 3.6, 1.0, 1.0}, false, "above a flat unit"},
      {-3, -1, 1.0, 1.0, {-2.5, -0.5, 0.1, 0.1}, true, "negative location"},
  };
  for (const auto& c : cases) {
    TZRUnit unit;
    unit.SetX(c.x);
    unit.SetY(c.y);
    unit.SetWidth(c.width);
    unit.SetHeight(c.height);
    EXPECT_EQ(unit.HitTest(c.args[0], c.args[1], c.args[2], c.args[3]), c.hit) << c.why;
  }
}

TEST(Unit, TheRecordAppendsVelocityAndExactPosition) {
  TZRUnit unit;
  unit.SetX(2);
  unit.SetY(3);
  unit.SetVelocityX(0.5);
  unit.SetVelocityY(-2.0);
  // One tick gives the position 2 + 0.5 = 2.5 and 3 - 2 = 1.0 while the location stays (2, 3). The
  // record holds location, velocity and position in that order, X before Y in each.
  unit.Tick();
  EXPECT_EQ(testing_support::Written(unit),
            Hex("07 00 00 00 'TZRUnit' 04 00 00 00 00 00 00 00"
                " 02 00 00 00 03 00 00 00"
                " 00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 00 C0"
                " 00 00 00 00 00 00 04 40  00 00 00 00 00 00 F0 3F"));
}

TEST(Unit, WritingAndReadingRestoresEveryFieldBitForBit) {
  TZRUnit unit;
  unit.SetX(-7);
  unit.SetY(1000);
  unit.SetVelocityX(-0.0);
  unit.SetVelocityY(std::bit_cast<double>(std::uint64_t{1}));
  for (int tick = 0; tick < 3; ++tick) {
    unit.SetVelocityX(0.4);
    unit.Tick();
  }
  // Put back after the ticks, whose steps of 0.4 gave the X position a fraction, so that the
  // record carries a negative zero.
  unit.SetVelocityX(-0.0);
  unit.SetRedrawOnLocationChange(true);
  unit.SetWidth(2.5);

  platform::MemoryStream stream(testing_support::Written(unit));
  TZRUnit copy;
  copy.Unserialize(stream);
  EXPECT_EQ(copy.X(), unit.X());
  EXPECT_EQ(copy.Y(), 1000);
  EXPECT_EQ(Bits(copy.VelocityX()), Bits(-0.0));
  EXPECT_EQ(Bits(copy.VelocityY()), std::uint64_t{1});
  EXPECT_EQ(Bits(copy.PositionX()), Bits(unit.PositionX()));
  EXPECT_EQ(Bits(copy.PositionY()), Bits(unit.PositionY()));
  // The flag and the width are not part of the record, so the copy keeps its defaults although the
  // unit had other values.
  EXPECT_FALSE(copy.RedrawOnLocationChange());
  EXPECT_EQ(copy.Width(), 1.0);
  EXPECT_EQ(stream.Position(), stream.Size());
}

TEST(Unit, ReadingTakesALocationThatDisagreesWithThePosition) {
  platform::MemoryStream stream(
      Hex("07 00 00 00 'TZRUnit' 01 00 00 00"
          " 09 00 00 00 FF FF FF FF"
          " 00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"
          " 00 00 00 00 00 00 F8 3F  00 00 00 00 00 00 F8 BF"));
  TZRUnit unit;
  // A version 1 record has no Id after the version number, so the location follows at once.
  // Reading keeps 9 beside 1.5 and -1 beside -1.5 and derives neither from the other.
  unit.Unserialize(stream);
  EXPECT_EQ(unit.X(), 9);
  EXPECT_EQ(unit.Y(), -1);
  EXPECT_EQ(unit.PositionX(), 1.5);
  EXPECT_EQ(unit.PositionY(), -1.5);
}

TEST(Unit, APlainUnitCannotBeDrawn) {
  EditorMap editor;
  try {
    // Add stores the unit before drawing it, so the error leaves the map holding it.
    editor.map.Add(std::make_unique<TZRUnit>());
    ADD_FAILURE() << "a plain unit was drawn";
  } catch (const platform::AbstractError& e) {
    EXPECT_STREQ(e.what(), "Abstract Error");
  }
  EXPECT_EQ(editor.map.Count(), 1) << "the map keeps the unit it took";
}

}  // namespace
