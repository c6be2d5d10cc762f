#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "zorvan-map/model/probing_table.h"
#include "zorvan-map/play/location.h"

namespace play {

// A byte for each location a walk over a map touches, zero until set. The
// bytes live in tiles of 256 locations made when a location in them is first
// set, so memory and time follow the locations touched rather than the map's
// limits, and neighbouring locations mostly share a tile. A tile is square
// unless the grid is narrower than that: a map of one row gets tiles one row
// high, so a walk along it keeps about a byte per location.
class LocationBytes {
 public:
  // Tiles shaped for a grid of that many columns and rows.
  LocationBytes(std::int64_t columns, std::int64_t rows);

  std::uint8_t Get(Location at) const;
  // The location's byte, made zero when its tile did not exist yet.
  std::uint8_t& At(Location at);
  // Clears the bits in the byte of every location set so far.
  void ClearBits(std::uint8_t bits);
  // How many location bytes the tiles made so far hold.
  std::size_t Capacity() const { return tiles_.size() * kTileArea; }

 private:
  static constexpr int kTileBits = 8;
  static constexpr std::size_t kTileArea = std::size_t{1} << kTileBits;
  static constexpr std::uint32_t kNoTile = UINT32_MAX;
  using Tile = std::array<std::uint8_t, kTileArea>;

  std::uint64_t TileKey(Location at) const;
  std::size_t IndexInTile(Location at) const;
  std::uint32_t FindTile(std::uint64_t key) const;

  int column_bits_;
  int row_bits_;
  ProbingTable<std::uint32_t> tile_of_key_;
  // A deque, so that adding a tile never moves the others.
  std::deque<Tile> tiles_;
  // Walks ask about neighbours one after another: the last tile found.
  mutable std::uint64_t last_key_ = 0;
  mutable std::uint32_t last_tile_ = kNoTile;
};

}  // namespace play
