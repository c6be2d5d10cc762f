#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "play/location.h"

namespace play {

// A byte for each location a walk over a map touches, zero until set. The
// bytes live in square tiles made when a location in them is first set, so
// memory and time follow the locations touched rather than the map's limits,
// and neighbouring locations mostly share a tile.
class LocationBytes {
 public:
  std::uint8_t Get(Location at) const;
  // The location's byte, made zero when its tile did not exist yet.
  std::uint8_t& At(Location at);

 private:
  static constexpr int kTileBits = 4;
  static constexpr std::int32_t kTileSide = 1 << kTileBits;
  using Tile = std::array<std::uint8_t, kTileSide * kTileSide>;

  static std::uint64_t TileKey(Location at);
  static std::size_t IndexInTile(Location at);
  Tile* FindTile(std::uint64_t key) const;

  std::unordered_map<std::uint64_t, Tile*> tile_of_key_;
  // A deque never moves what it holds, so the pointers above stay good.
  std::deque<Tile> tiles_;
  // Walks ask about neighbours one after another: the last tile found.
  mutable std::uint64_t last_key_ = 0;
  mutable Tile* last_tile_ = nullptr;
};

}  // namespace play
