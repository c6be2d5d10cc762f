#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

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
  static constexpr std::size_t kNoTile = SIZE_MAX;
  using Tile = std::array<std::uint8_t, kTileSide * kTileSide>;

  static std::uint64_t TileKey(Location at);
  static std::size_t IndexInTile(Location at);
  std::size_t FindTile(std::uint64_t key) const;

  std::unordered_map<std::uint64_t, std::size_t> tile_of_key_;
  std::vector<Tile> tiles_;
  // Walks ask about neighbours one after another: the last tile found.
  mutable std::uint64_t last_key_ = 0;
  mutable std::size_t last_tile_ = kNoTile;
};

}  // namespace play
