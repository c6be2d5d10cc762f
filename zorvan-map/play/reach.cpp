#include "zorvan-map/play/reach.h"

#include <algorithm>
#include <deque>
#include <string>

#include "zorvan-map/walls/wall.h"

namespace play {

namespace {

// The low four bits of a location's byte are its closed sides. The next
// three say how the walk came in: 0 not yet, 1 to 4 through the side with
// ordinal 0 to 3, 5 for the start.
constexpr int kEntryShift = 4;
constexpr std::uint8_t kEntryMask = 0x70;
constexpr std::uint8_t kStartEntry = 5 << kEntryShift;

constexpr std::uint8_t EntryThrough(TZRSide side) {
  return static_cast<std::uint8_t>((side + 1) << kEntryShift);
}

constexpr TZRSide EntrySide(std::uint8_t byte) {
  return static_cast<TZRSide>(((byte & kEntryMask) >> kEntryShift) - 1);
}

// The grid within the map's limits, for the shape of the walk's tiles.
LocationBytes BytesFor(const TZRMap& map) {
  return LocationBytes(std::int64_t{map.MaxX()} + 1, std::int64_t{map.MaxY()} + 1);
}

}  // namespace

ReachLimitError::ReachLimitError(std::size_t limit)
    : Error("more than " + std::to_string(limit) + " locations are reachable"), limit_(limit) {}

Reach::Reach(const TZRMap& map, Location start, DoorPolicy policy, std::size_t most)
    : start_(start), bytes_(BytesFor(map)) {
  if (!WithinLimits(map, start)) return;
  MarkWalls(map, policy);
  Walk(map, most);
}

bool Reach::Contains(Location at) const {
  return (bytes_.Get(at) & kEntryMask) != 0;
}

// The walk again, over the ways in it kept: a location is taken from the
// neighbour its way in leads to, at the point where the walk took it.
std::vector<Location> Reach::Locations() const {
  std::vector<Location> reached;
  if (count_ == 0) return reached;
  reached.reserve(count_);
  reached.push_back(start_);
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const Location here = reached[next];
    for (TZRSide side : kAllSides) {
      const Location there = Neighbour(here, side);
      const std::uint8_t byte = bytes_.Get(there);
      if ((byte & kEntryMask) == EntryThrough(FacingSide(side))) reached.push_back(there);
    }
  }
  return reached;
}

std::optional<std::vector<Location>> Reach::PathTo(Location target) const {
  if (!Contains(target)) return std::nullopt;
  std::vector<Location> path{target};
  for (std::uint8_t byte = bytes_.Get(target); (byte & kEntryMask) != kStartEntry;
       byte = bytes_.Get(path.back())) {
    path.push_back(Neighbour(path.back(), EntrySide(byte)));
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// Walls beyond the limits stand between locations no walk enters.
void Reach::MarkWalls(const TZRMap& map, DoorPolicy policy) {
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    const TZRLocationObject& object = *map.GetItem(i);
    const Location at{object.X(), object.Y()};
    if (!object.ClassType().InheritsFrom(TZRWall::Class()) || !WithinLimits(map, at)) continue;
    const std::uint8_t closed = SidesClosedBy(static_cast<const TZRWall&>(object), policy);
    if (closed != 0) bytes_.At(at) |= closed;
  }
}

// Breadth first, so every location is first reached along a shortest path.
// Only the front is queued; a location's byte keeps the rest.
void Reach::Walk(const TZRMap& map, std::size_t most) {
  if (most == 0) throw ReachLimitError(most);
  bytes_.At(start_) |= kStartEntry;
  count_ = 1;
  std::deque<Location> front{start_};
  for (; !front.empty(); front.pop_front()) {
    const Location here = front.front();
    const std::uint8_t closed_here = bytes_.Get(here);
    for (TZRSide side : kAllSides) {
      if ((closed_here & SideBit(side)) != 0) continue;
      const Location there = Neighbour(here, side);
      if (!WithinLimits(map, there)) continue;
      std::uint8_t& byte = bytes_.At(there);
      const TZRSide entry = FacingSide(side);
      if ((byte & kEntryMask) != 0 || (byte & SideBit(entry)) != 0) continue;
      if (count_ == most) throw ReachLimitError(most);
      byte |= EntryThrough(entry);
      ++count_;
      front.push_back(there);
    }
  }
}

}  // namespace play
