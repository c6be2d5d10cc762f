#include "zorvan-map/play/live_reach.h"

#include <algorithm>
#include <cstdlib>

#include "zorvan-map/play/location_bytes.h"
#include "zorvan-map/play/side_passage.h"
#include "zorvan-map/walls/wall.h"

namespace play {

namespace {

constexpr std::uint8_t kSides = 0x0F;
constexpr std::uint8_t kReached = 0x10;
constexpr std::uint8_t kMarkA = 0x20;
constexpr std::uint8_t kMarkB = 0x40;
constexpr std::uint8_t kListed = 0x80;
// In the bytes Update gathers: the location was compared.
constexpr std::uint8_t kCompared = 0x10;
constexpr std::int64_t kMostFlat = std::int64_t{1} << 24;

}  // namespace

class LiveReach::Grid {
 public:
  Grid(std::int64_t columns, std::int64_t rows) : columns_(std::max<std::int64_t>(columns, 0)) {
    const std::int64_t area = columns_ * std::max<std::int64_t>(rows, 0);
    if (area <= kMostFlat) {
      flat_.assign(static_cast<std::size_t>(area), 0);
    } else {
      tiles_.emplace(columns, rows);
    }
  }

  std::uint8_t Get(Location at) const { return tiles_ ? tiles_->Get(at) : flat_[Index(at)]; }
  std::uint8_t& At(Location at) { return tiles_ ? tiles_->At(at) : flat_[Index(at)]; }
  // The bytes row by row when they are kept in one array, else nullptr.
  std::uint8_t* Flat() { return tiles_ ? nullptr : flat_.data(); }
  // Clears the bits in every location's byte.
  void ClearBits(std::uint8_t bits) {
    if (tiles_) {
      tiles_->ClearBits(bits);
      return;
    }
    const auto kept = static_cast<std::uint8_t>(~bits);
    for (std::uint8_t& byte : flat_) byte &= kept;
  }
  std::int64_t Columns() const { return columns_; }

 private:
  std::size_t Index(Location at) const {
    return static_cast<std::size_t>(std::int64_t{at.y} * columns_ + at.x);
  }

  std::int64_t columns_;
  std::vector<std::uint8_t> flat_;
  std::optional<LocationBytes> tiles_;
};

LiveReach::LiveReach(const TZRMap& map, Location start) : start_(start) {
  Build(map);
}

LiveReach::~LiveReach() = default;

bool LiveReach::Inside(Location at) const {
  return at.x >= 0 && at.y >= 0 && at.x <= max_x_ && at.y <= max_y_;
}

bool LiveReach::Contains(Location at) const {
  return Inside(at) && (grid_->Get(at) & kReached) != 0;
}

bool LiveReach::Closed(Location at, TZRSide side) const {
  if ((grid_->Get(at) & SideBit(side)) != 0) return true;
  const Location across = Neighbour(at, side);
  return Inside(across) && (grid_->Get(across) & SideBit(FacingSide(side))) != 0;
}

std::uint8_t LiveReach::SidesClosedAt(const TZRMap& map, Location at) {
  std::uint8_t closed = 0;
  const auto objects = map.GetObjectsAt(at.x, at.y);
  for (std::int32_t i = 0; i < objects->Count(); ++i) {
    const auto& object = static_cast<const TZRLocationObject&>(*objects->GetItem(i));
    if (object.ClassType().InheritsFrom(TZRWall::Class())) {
      closed |= SidesClosedBy(static_cast<const TZRWall&>(object), DoorPolicy::AsSaved);
    }
  }
  return closed;
}

// Walls beyond the limits stand between locations no walk enters.
void LiveReach::MarkWalls(const TZRMap& map, Grid& grid, std::vector<Location>& walled) {
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    const TZRLocationObject& object = *map.GetItem(i);
    const Location at{object.X(), object.Y()};
    if (!object.ClassType().InheritsFrom(TZRWall::Class()) || !WithinLimits(map, at)) continue;
    const std::uint8_t closed =
        SidesClosedBy(static_cast<const TZRWall&>(object), DoorPolicy::AsSaved);
    if (closed == 0) continue;
    std::uint8_t& byte = grid.At(at);
    if ((byte & kSides) == 0) walled.push_back(at);
    byte |= closed;
  }
}

void LiveReach::Build(const TZRMap& map) {
  max_x_ = map.MaxX();
  max_y_ = map.MaxY();
  grid_ = std::make_unique<Grid>(std::int64_t{max_x_} + 1, std::int64_t{max_y_} + 1);
  walled_.clear();
  MarkWalls(map, *grid_, walled_);
  for (const Location at : walled_) grid_->At(at) |= kListed;
  count_ = 0;
  if (Inside(start_)) Flood(start_);
}

// The walls' sides as the map has them now are gathered apart, then each
// location that has walls now or had them is compared, once.
void LiveReach::Update(const TZRMap& map) {
  if (map.MaxX() != max_x_ || map.MaxY() != max_y_) {
    Build(map);
    return;
  }
  Grid now(std::int64_t{max_x_} + 1, std::int64_t{max_y_} + 1);
  std::vector<Location> walled;
  MarkWalls(map, now, walled);
  const auto compare = [&](Location at) {
    std::uint8_t& byte = now.At(at);
    if ((byte & kCompared) != 0) return;
    byte |= kCompared;
    SetSides(at, byte & kSides);
  };
  for (const Location at : walled_) compare(at);
  for (const Location at : walled) compare(at);
  for (const Location at : walled_) grid_->At(at) &= static_cast<std::uint8_t>(~kListed);
  for (const Location at : walled) grid_->At(at) |= kListed;
  walled_ = std::move(walled);
}

// A location that gains walls joins walled_ and stays there, so that a later
// comparison of the whole map meets it. Asking the map about more locations
// than it holds objects costs more than that comparison.
void LiveReach::Update(const TZRMap& map, std::vector<Location> changed) {
  if (map.MaxX() != max_x_ || map.MaxY() != max_y_ ||
      changed.size() > static_cast<std::size_t>(map.Count())) {
    Update(map);
    return;
  }
  const auto row_first = [](Location a, Location b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
  std::sort(changed.begin(), changed.end(), row_first);
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  for (const Location at : changed) {
    if (!Inside(at)) continue;
    const std::uint8_t sides = SidesClosedAt(map, at);
    SetSides(at, sides);
    std::uint8_t& byte = grid_->At(at);
    if (sides != 0 && (byte & kListed) == 0) {
      byte |= kListed;
      walled_.push_back(at);
    }
  }
}

void LiveReach::SetSides(Location at, std::uint8_t sides) {
  const std::uint8_t before = grid_->Get(at) & kSides;
  for (TZRSide side : kAllSides) {
    const std::uint8_t bit = SideBit(side);
    if ((before & bit) == (sides & bit)) continue;
    const bool was = Closed(at, side);
    std::uint8_t& byte = grid_->At(at);
    byte = static_cast<std::uint8_t>((byte & ~bit) | (sides & bit));
    const Location across = Neighbour(at, side);
    if (Closed(at, side) == was || !Inside(across)) continue;
    if (!was) {
      if (Contains(at) && Contains(across)) Cut(at, across);
    } else if (Contains(at) != Contains(across)) {
      Flood(Contains(at) ? across : at);
    }
  }
}

void LiveReach::Flood(Location from) {
  if ((grid_->Get(from) & kReached) != 0) return;
  grid_->At(from) |= kReached;
  ++count_;
  std::vector<Location> front{from};
  // One array: the neighbours are a fixed step away, and most of a large
  // reach is made here.
  if (std::uint8_t* const bytes = grid_->Flat()) {
    const std::int64_t columns = grid_->Columns();
    const auto enter = [&](std::int32_t x, std::int32_t y, std::int64_t at, std::uint8_t facing) {
      std::uint8_t& byte = bytes[at];
      if ((byte & (kReached | facing)) != 0) return;
      byte |= kReached;
      ++count_;
      front.push_back({x, y});
    };
    while (!front.empty()) {
      const Location here = front.back();
      front.pop_back();
      const std::int64_t at = here.y * columns + here.x;
      const std::uint8_t closed = bytes[at];
      if (here.x > 0 && (closed & SideBit(sideLeft)) == 0) {
        enter(here.x - 1, here.y, at - 1, SideBit(sideRight));
      }
      if (here.x < max_x_ && (closed & SideBit(sideRight)) == 0) {
        enter(here.x + 1, here.y, at + 1, SideBit(sideLeft));
      }
      if (here.y < max_y_ && (closed & SideBit(sideTop)) == 0) {
        enter(here.x, here.y + 1, at + columns, SideBit(sideBottom));
      }
      if (here.y > 0 && (closed & SideBit(sideBottom)) == 0) {
        enter(here.x, here.y - 1, at - columns, SideBit(sideTop));
      }
    }
    return;
  }
  while (!front.empty()) {
    const Location here = front.back();
    front.pop_back();
    for (TZRSide side : kAllSides) {
      if (Closed(here, side)) continue;
      const Location there = Neighbour(here, side);
      if (!Inside(there)) continue;
      std::uint8_t& byte = grid_->At(there);
      if ((byte & kReached) != 0) continue;
      byte |= kReached;
      ++count_;
      front.push_back(there);
    }
  }
}

// Breadth first from both locations by turns, each search marking what it
// walked. Whichever runs out first has walked all that is left joined to its
// location: cut off unless the start is among it, and then it is all the
// start still reaches.
void LiveReach::Cut(Location a, Location b) {
  struct Search {
    std::uint8_t mark;
    std::vector<Location> walked;
    std::size_t next = 0;
  };
  Search searches[2] = {{kMarkA, {a}}, {kMarkB, {b}}};
  grid_->At(a) |= kMarkA;
  grid_->At(b) |= kMarkB;
  int exhausted = -1;
  bool met = false;
  for (int turn = 0; !met && exhausted < 0; turn ^= 1) {
    Search& search = searches[turn];
    const std::uint8_t other = searches[turn ^ 1].mark;
    if (search.next == search.walked.size()) {
      exhausted = turn;
      break;
    }
    const Location here = search.walked[search.next++];
    for (TZRSide side : kAllSides) {
      if (Closed(here, side)) continue;
      const Location there = Neighbour(here, side);
      if (!Inside(there)) continue;
      std::uint8_t& byte = grid_->At(there);
      if ((byte & other) != 0) {
        met = true;
        break;
      }
      if ((byte & search.mark) != 0) continue;
      byte |= search.mark;
      search.walked.push_back(there);
    }
  }
  const bool start_cut = exhausted >= 0 && (grid_->Get(start_) & searches[exhausted].mark) != 0;
  for (const Search& search : searches) {
    for (const Location at : search.walked) {
      std::uint8_t& byte = grid_->At(at);
      byte = static_cast<std::uint8_t>(byte & ~search.mark);
    }
  }
  if (exhausted < 0) return;
  // The other side, left unreached, may be as large as the map: one pass
  // over the bytes clears it for less than a walk over it would cost.
  if (start_cut) grid_->ClearBits(kReached);
  const std::vector<Location>& cut = searches[exhausted].walked;
  for (const Location at : cut) {
    std::uint8_t& byte = grid_->At(at);
    byte = static_cast<std::uint8_t>(start_cut ? byte | kReached : byte & ~kReached);
  }
  count_ = start_cut ? cut.size() : count_ - cut.size();
}

// A* by the distance along the grid, which never overestimates: the first
// time the target is taken, no path is shorter. Of the locations equally
// promising the one found last goes first, so that on open ground the
// search keeps to a path's width.
std::optional<std::vector<Location>> LiveReach::PathTo(Location target) const {
  if (!Contains(target)) return std::nullopt;
  const auto distance = [&](Location at) {
    return std::abs(std::int64_t{at.x} - target.x) + std::abs(std::int64_t{at.y} - target.y);
  };
  // How each location was entered: 1 to 4 through the side with ordinal 0
  // to 3, 5 for the start; 0 while not taken.
  Grid entries(std::int64_t{max_x_} + 1, std::int64_t{max_y_} + 1);
  constexpr std::uint8_t kStart = 5;
  struct Open {
    Location at;
    std::uint8_t entry;
  };
  const std::int64_t least = distance(start_);
  std::vector<std::vector<Open>> by_length{{Open{start_, kStart}}};
  for (std::size_t length = 0; length < by_length.size(); ++length) {
    while (!by_length[length].empty()) {
      const Open open = by_length[length].back();
      by_length[length].pop_back();
      std::uint8_t& entry = entries.At(open.at);
      if (entry != 0) continue;
      entry = open.entry;
      if (open.at == target) {
        std::vector<Location> path{target};
        for (std::uint8_t e = entry; e != kStart; e = entries.Get(path.back())) {
          path.push_back(Neighbour(path.back(), static_cast<TZRSide>(e - 1)));
        }
        std::reverse(path.begin(), path.end());
        return path;
      }
      const std::int64_t steps = least + static_cast<std::int64_t>(length) - distance(open.at);
      for (TZRSide side : kAllSides) {
        if (Closed(open.at, side)) continue;
        const Location there = Neighbour(open.at, side);
        if (!Inside(there) || entries.Get(there) != 0) continue;
        const auto next = static_cast<std::size_t>(steps + 1 + distance(there) - least);
        if (next >= by_length.size()) by_length.resize(next + 1);
        by_length[next].push_back({there, static_cast<std::uint8_t>(FacingSide(side) + 1)});
      }
    }
  }
  return std::nullopt;
}

}  // namespace play
