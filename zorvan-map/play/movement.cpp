#include "zorvan-map/play/movement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "zorvan-map/play/closed_sides.h"

namespace play {

namespace {

// Positions and sizes in whole 2^-20 locations. Within kFarthestFromOrigin
// such numbers are exact both here and as doubles, so the sweep below
// compares exactly, and a position it answers comes back unchanged.
using Fixed = std::int64_t;
constexpr int kGridBits = 20;
constexpr Fixed kLocation = Fixed{1} << kGridBits;

Fixed ToFixed(double locations) {
  return static_cast<Fixed>(std::nearbyint(std::ldexp(locations, kGridBits)));
}

double ToLocations(Fixed value) {
  return std::ldexp(static_cast<double>(value), -kGridBits);
}

// The location a coordinate lies in, and the first grid line at or above it.
std::int32_t FloorLocation(Fixed value) {
  return static_cast<std::int32_t>(value >> kGridBits);
}

std::int32_t CeilLocation(Fixed value) {
  return static_cast<std::int32_t>(-((-value) >> kGridBits));
}

Fixed LineAt(std::int32_t location) {
  return Fixed{location} * kLocation;
}

struct Box {
  Fixed x;
  Fixed y;
  Fixed width;
  Fixed height;
};

// A fraction of a step, num / den with den > 0. Both stay below 2^31, so
// products of two of them fit.
struct Time {
  Fixed num;
  Fixed den;

  friend bool operator<(const Time& a, const Time& b) { return a.num * b.den < b.num * a.den; }
};

constexpr Time kStart{0, 1};
constexpr Time kEnd{1, 1};
// Before and after the step: an overlap from the one to the other lasts the
// whole step, one from the other to the one never begins.
constexpr Time kBeforeStep{-1, 1};
constexpr Time kAfterStep{2, 1};

// The open interval of times at which an extent from `low` to `low + size`,
// moving by `step`, overlaps the span from `from` to `to` with its inside.
struct Window {
  Time enter;
  Time leave;
};

Window Overlap(Fixed low, Fixed size, Fixed step, Fixed from, Fixed to) {
  if (step > 0) return {{from - low - size, step}, {to - low, step}};
  if (step < 0) return {{low - to, -step}, {low + size - from, -step}};
  if (low < to && low + size > from) return {kBeforeStep, kAfterStep};
  return {kAfterStep, kBeforeStep};
}

// A closed side on a grid line: x0 == x1 for one on a vertical line, y0 ==
// y1 for one on a horizontal line.
struct Segment {
  Fixed x0;
  Fixed x1;
  Fixed y0;
  Fixed y1;
};

// When a step first meets a closed side, and which of its components stop;
// neither at a corner, where stopping either keeps the rectangle out.
struct Contact {
  Time at;
  bool x;
  bool y;
};

// Which way along an axis takes an extent deeper into a span it overlaps: it
// lies on the side it would leave by the shorter way. 0 when both ways are
// as long; the depth is that shorter way.
struct Depth {
  Fixed depth;
  int deeper;
};

Depth DepthIn(Fixed low, Fixed size, Fixed from, Fixed to) {
  const Fixed out_low = low + size - from;
  const Fixed out_high = to - low;
  if (out_low < out_high) return {out_low, 1};
  if (out_high < out_low) return {out_high, -1};
  return {out_low, 0};
}

int Sign(Fixed value) {
  return (value > 0) - (value < 0);
}

// A rectangle that overlaps the side already is kept only from going deeper,
// along the axis it would leave it by the shorter way.
std::optional<Contact> HeldInside(const Box& box, Fixed sx, Fixed sy, const Segment& side) {
  const Depth along_x = DepthIn(box.x, box.width, side.x0, side.x1);
  const Depth along_y = DepthIn(box.y, box.height, side.y0, side.y1);
  const bool x =
      along_x.depth <= along_y.depth && along_x.deeper != 0 && along_x.deeper == Sign(sx);
  const bool y =
      along_y.depth <= along_x.depth && along_y.deeper != 0 && along_y.deeper == Sign(sy);
  if (!x && !y) return std::nullopt;
  return Contact{kStart, x, y};
}

std::optional<Contact> Meet(const Box& box, Fixed sx, Fixed sy, const Segment& side) {
  const Window along_x = Overlap(box.x, box.width, sx, side.x0, side.x1);
  const Window along_y = Overlap(box.y, box.height, sy, side.y0, side.y1);
  const Time enter = std::max(along_x.enter, along_y.enter);
  const Time leave = std::min(along_x.leave, along_y.leave);
  if (!(enter < leave) || !(enter < kEnd) || !(kStart < leave)) return std::nullopt;
  if (enter < kStart) return HeldInside(box, sx, sy, side);
  // The axis whose overlap begins last is the one the side stops; at a
  // corner both begin together.
  if (along_x.enter < along_y.enter) return Contact{enter, false, true};
  if (along_y.enter < along_x.enter) return Contact{enter, true, false};
  return Contact{enter, false, false};
}

// The first contact of a step with the closed sides its swept rectangle
// reaches, borders included; contacts at the same time stop together. A
// corner met alone stops the smaller component; met with a side, as where
// two sides of a wall meet while the rectangle slides along one, the side
// decides.
std::optional<Contact> FirstContact(ClosedSides& sides, const Box& box, Fixed sx, Fixed sy) {
  const Fixed left = std::min(box.x, box.x + sx);
  const Fixed right = std::max(box.x, box.x + sx) + box.width;
  const Fixed bottom = std::min(box.y, box.y + sy);
  const Fixed top = std::max(box.y, box.y + sy) + box.height;
  std::optional<Contact> first;
  const auto consider = [&](const Segment& side) {
    const std::optional<Contact> contact = Meet(box, sx, sy, side);
    if (!contact) return;
    if (!first || contact->at < first->at) {
      first = contact;
    } else if (!(first->at < contact->at)) {
      first->x = first->x || contact->x;
      first->y = first->y || contact->y;
    }
  };
  for (std::int32_t column = CeilLocation(left); column <= FloorLocation(right); ++column) {
    for (std::int32_t row = FloorLocation(bottom); row < CeilLocation(top); ++row) {
      if (sides.Vertical(column, row)) {
        consider({LineAt(column), LineAt(column), LineAt(row), LineAt(row + 1)});
      }
    }
  }
  for (std::int32_t row = CeilLocation(bottom); row <= FloorLocation(top); ++row) {
    for (std::int32_t column = FloorLocation(left); column < CeilLocation(right); ++column) {
      if (sides.Horizontal(column, row)) {
        consider({LineAt(column), LineAt(column + 1), LineAt(row), LineAt(row)});
      }
    }
  }
  if (first && !first->x && !first->y) (std::abs(sy) < std::abs(sx) ? first->y : first->x) = true;
  return first;
}

void CheckArguments(const UnitBox& box, double dx, double dy) {
  for (const double value : {box.x, box.y, box.width, box.height, dx, dy}) {
    if (!std::isfinite(value)) {
      throw std::invalid_argument("MoveUnit: a position, size or movement is not a finite number");
    }
  }
  for (const double size : {box.width, box.height}) {
    if (!(size >= kSmallestUnitSize && size <= kLargestUnitSize)) {
      throw std::invalid_argument("MoveUnit: a unit's size must be from 1/1024 to 1024 locations");
    }
  }
  for (const double position : {box.x, box.y, box.x + dx, box.y + dy}) {
    if (!(std::abs(position) <= kFarthestFromOrigin)) {
      throw std::invalid_argument("MoveUnit: a unit must stay within 2^30 locations of the origin");
    }
  }
}

// Steps of at most a location along each axis keep the rectangles each step
// sweeps small, so the sides asked about are the ones the movement passes.
Movement Sweep(ClosedSides* sides, Box at, Fixed dx, Fixed dy) {
  Movement movement;
  while (dx != 0 || dy != 0) {
    const Fixed steps = std::max({Fixed{1}, (std::abs(dx) + kLocation - 1) / kLocation,
                                  (std::abs(dy) + kLocation - 1) / kLocation});
    const Fixed sx = dx / steps;
    const Fixed sy = dy / steps;
    const std::optional<Contact> contact =
        sides != nullptr ? FirstContact(*sides, at, sx, sy) : std::nullopt;
    // Up to the contact, rounded back towards where the step began: the
    // stopped component lands on the side's line exactly, and no grid line
    // lies between the other one and its exact value.
    const Fixed mx = contact ? contact->at.num * sx / contact->at.den : sx;
    const Fixed my = contact ? contact->at.num * sy / contact->at.den : sy;
    at.x += mx;
    at.y += my;
    dx -= mx;
    dy -= my;
    if (contact && contact->x) {
      dx = 0;
      movement.stopped_x = true;
    }
    if (contact && contact->y) {
      dy = 0;
      movement.stopped_y = true;
    }
  }
  movement.x = ToLocations(at.x);
  movement.y = ToLocations(at.y);
  return movement;
}

Box ToBox(const UnitBox& box) {
  return {ToFixed(box.x), ToFixed(box.y), ToFixed(box.width), ToFixed(box.height)};
}

}  // namespace

Movement MoveUnit(const TZRMap& map, const UnitBox& box, double dx, double dy, DoorPolicy policy) {
  CheckArguments(box, dx, dy);
  ClosedSides sides(map, policy);
  return Sweep(&sides, ToBox(box), ToFixed(dx), ToFixed(dy));
}

Movement MoveUnit(const TZRMap& map, const TZRStandIn& stand_in, const UnitBox& box, double dx,
                  double dy) {
  CheckArguments(box, dx, dy);
  ClosedSides sides(map, DoorPolicy::AsSaved, &stand_in);
  return Sweep(&sides, ToBox(box), ToFixed(dx), ToFixed(dy));
}

Movement MoveUnit(const TZRUnit& unit, double dx, double dy, DoorPolicy policy) {
  const UnitBox box{unit.PositionX(), unit.PositionY(), unit.Width(), unit.Height()};
  if (const TZRMap* map = unit.OwnerMap()) return MoveUnit(*map, box, dx, dy, policy);
  CheckArguments(box, dx, dy);
  return Sweep(nullptr, ToBox(box), ToFixed(dx), ToFixed(dy));
}

}  // namespace play
