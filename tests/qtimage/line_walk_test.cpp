#include "qtimage/line_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "tests/qtimage/plain_walk.h"

namespace {

using qtimage::PixelBox;
using testing_support::Pixel;
using testing_support::PlainWalk;

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

std::vector<Pixel> ClippedWalk(int x0, int y0, int x1, int y1, const PixelBox& box) {
  std::vector<Pixel> painted;
  qtimage::WalkLine(x0, y0, x1, y1, box, [&](int x, int y) { painted.push_back({x, y}); });
  return painted;
}

// Narrows [first, last] to the repetitions of a pattern that moves `step`
// along one axis and may meet [low, high] there; generous by two either way.
void NarrowRepetitions(long long& first, long long& last, long long start, long long step,
                       long long low, long long high) {
  if (step == 0) {
    if (start < low || start > high) last = first - 1;
    return;
  }
  if (step < 0) return NarrowRepetitions(first, last, -start, -step, -high, -low);
  first = std::max(first, (low - start) / step - 2);
  last = std::min(last, (high - start) / step + 2);
}

// The plain walk of a line whose spans share a divisor n is the plain walk of
// the line (dx / n, dy / n) n times over: after it the error term is back at
// its start, and nothing else steers the walk. Walking that pattern once and
// repeating it where it may meet the box gives the plain walk of a line
// across the whole int range in microseconds.
std::vector<Pixel> RepeatedPatternWalk(int x0, int y0, int x1, int y1, const PixelBox& box) {
  const long long width = static_cast<long long>(x1) - x0;
  const long long height = static_cast<long long>(y1) - y0;
  const long long times = std::gcd(width, height);
  if (times == 0) return {};
  const int pattern_x = static_cast<int>(width / times);
  const int pattern_y = static_cast<int>(height / times);
  const std::vector<Pixel> pattern =
      PlainWalk(0, 0, pattern_x, pattern_y, PixelBox{kMin, kMin, kMax, kMax});
  long long first = 0;
  long long last = times - 1;
  NarrowRepetitions(first, last, x0, pattern_x, box.left, box.right);
  NarrowRepetitions(first, last, y0, pattern_y, box.top, box.bottom);
  std::vector<Pixel> inside;
  for (long long repetition = std::max(first, 0LL); repetition <= last; ++repetition) {
    for (const auto& [x, y] : pattern) {
      const long long at_x = x0 + repetition * pattern_x + x;
      const long long at_y = y0 + repetition * pattern_y + y;
      if (at_x >= box.left && at_x <= box.right && at_y >= box.top && at_y <= box.bottom) {
        inside.push_back({static_cast<int>(at_x), static_cast<int>(at_y)});
      }
    }
  }
  return inside;
}

int Clamped(long long value) {
  return static_cast<int>(std::clamp<long long>(value, kMin, kMax));
}

PixelBox BoxAround(long long x, long long y, int reach) {
  return {Clamped(x - reach), Clamped(y - reach), Clamped(x + reach), Clamped(y + reach)};
}

// Every line between two points of a ring around a 6x4 box: every direction,
// ends inside, on each edge and corner and beside them, lines through the
// corners, and lines of no length.
TEST(LineWalk, PaintsWhatThePlainWalkPaintsForEveryLineNearABox) {
  const PixelBox box{0, 0, 5, 3};
  for (int x0 = -3; x0 <= 8; ++x0) {
    for (int y0 = -3; y0 <= 6; ++y0) {
      for (int x1 = -3; x1 <= 8; ++x1) {
        for (int y1 = -3; y1 <= 6; ++y1) {
          ASSERT_EQ(ClippedWalk(x0, y0, x1, y1, box), PlainWalk(x0, y0, x1, y1, box))
              << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
        }
      }
    }
  }
}

// Long lines of every slope through small boxes anywhere along them, and
// short lines at the ends of the int range.
TEST(LineWalk, PaintsWhatThePlainWalkPaintsForRandomLinesAndBoxes) {
  std::mt19937 random(20240613);
  const auto near = [&](long long centre, int reach) {
    return Clamped(centre + std::uniform_int_distribution<int>(-reach, reach)(random));
  };
  for (int round = 0; round < 3000; ++round) {
    const int reach = 1 << (round % 17);
    const long long centre_x = round % 3 == 0 ? kMin : round % 3 == 1 ? 0 : kMax;
    const long long centre_y = round % 5 < 2 ? kMin : round % 5 < 4 ? kMax : 0;
    const int x0 = near(centre_x, reach);
    const int y0 = near(centre_y, reach);
    const int x1 = near(centre_x, reach);
    const int y1 = near(centre_y, reach);
    const long long along = std::uniform_int_distribution<int>(0, 64)(random);
    const PixelBox box =
        BoxAround(x0 + (x1 - static_cast<long long>(x0)) * along / 64,
                  y0 + (y1 - static_cast<long long>(y0)) * along / 64, 1 + round % 9);
    ASSERT_EQ(ClippedWalk(x0, y0, x1, y1, box), PlainWalk(x0, y0, x1, y1, box))
        << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ") in " << box.left << ", "
        << box.top << " - " << box.right << ", " << box.bottom;
  }
}

struct LongLine {
  int x0;
  int y0;
  int x1;
  int y1;
};

// Lines from one end of the int range to the other, seen through a box at
// the image, at each end and in the middle.
TEST(LineWalk, PaintsWhatThePlainWalkPaintsAcrossTheWholeIntRange) {
  const std::vector<LongLine> lines = {
      {kMin, 3, kMax, 3},
      {kMax, 3, kMin, 3},
      {2, kMax, 2, kMin},
      {2, kMin, 2, kMax},
      {kMin, kMin, kMax, kMax},
      {kMax, kMin, kMin, kMax},
      {kMax, kMax, kMin, kMin},
      {kMin, kMin, kMax, 715827882},
      {715827882, kMax, kMin, kMin},
      {kMax, 0, kMin, 858993459},
      {-715827882, kMin, 715827883, kMax},
  };
  for (const LongLine& line : lines) {
    const long long middle_x = (static_cast<long long>(line.x0) + line.x1) / 2;
    const long long middle_y = (static_cast<long long>(line.y0) + line.y1) / 2;
    for (const PixelBox& box : {PixelBox{0, 0, 7, 7}, BoxAround(line.x0, line.y0, 9),
                                BoxAround(line.x1, line.y1, 9), BoxAround(middle_x, middle_y, 9)}) {
      EXPECT_EQ(ClippedWalk(line.x0, line.y0, line.x1, line.y1, box),
                RepeatedPatternWalk(line.x0, line.y0, line.x1, line.y1, box))
          << "(" << line.x0 << ", " << line.y0 << ") to (" << line.x1 << ", " << line.y1 << ") in "
          << box.left << ", " << box.top << " - " << box.right << ", " << box.bottom;
    }
  }
}

// Lines made of a short pattern repeated up to four billion times, through
// boxes anywhere along them.
TEST(LineWalk, PaintsWhatThePlainWalkPaintsForRandomRepeatedPatterns) {
  std::mt19937 random(613);
  const auto pick = [&](long long low, long long high) {
    return std::uniform_int_distribution<long long>(low, high)(random);
  };
  for (int round = 0; round < 3000; ++round) {
    const long long pattern_x = pick(-40, 40);
    const long long pattern_y = pick(-40, 40);
    const long long longest = std::max({std::llabs(pattern_x), std::llabs(pattern_y), 1LL});
    const long long times = pick(1, 4294967295LL / longest);
    const long long span_x = pattern_x * times;
    const long long span_y = pattern_y * times;
    const int x0 =
        static_cast<int>(pick(kMin - std::min(span_x, 0LL), kMax - std::max(span_x, 0LL)));
    const int y0 =
        static_cast<int>(pick(kMin - std::min(span_y, 0LL), kMax - std::max(span_y, 0LL)));
    const int x1 = static_cast<int>(x0 + span_x);
    const int y1 = static_cast<int>(y0 + span_y);
    const long long at = pick(0, times);
    const PixelBox box =
        BoxAround(x0 + pattern_x * at + pick(-6, 6), y0 + pattern_y * at + pick(-6, 6),
                  static_cast<int>(pick(0, 12)));
    ASSERT_EQ(ClippedWalk(x0, y0, x1, y1, box), RepeatedPatternWalk(x0, y0, x1, y1, box))
        << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ") in " << box.left << ", "
        << box.top << " - " << box.right << ", " << box.bottom;
  }
}

// The reference above is only as good as its own walk: on lines short enough
// to walk whole, it paints what the plain walk paints.
TEST(LineWalk, RepeatedPatternWalkAgreesWithThePlainWalk) {
  std::mt19937 random(1306);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int round = 0; round < 2000; ++round) {
    const int times = pick(1, 40);
    const int x0 = pick(-300, 300);
    const int y0 = pick(-300, 300);
    const int x1 = x0 + pick(-20, 20) * times;
    const int y1 = y0 + pick(-20, 20) * times;
    const PixelBox box = BoxAround(pick(-600, 600), pick(-600, 600), pick(0, 300));
    ASSERT_EQ(RepeatedPatternWalk(x0, y0, x1, y1, box), PlainWalk(x0, y0, x1, y1, box))
        << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
  }
}

}  // namespace
