/*
 * Keeps one byte per location in tiles of 256 found through a hash of tile keys. The constructor
 * splits eight index bits between columns and rows, and key and index both use that split, so it
 * stays fixed once tiles exist. Tiles are only added, which keeps stored tile numbers valid.
 */
#include "zorvan-map/play/location_bytes.h"

#include <algorithm>
#include <bit>

namespace play {
namespace {

// The bits of a tile's side along an axis of `count` locations, at most
// `most`: enough for the whole axis when it is shorter.
int SideBits(std::int64_t count, int most) {
  if (count >= (std::int64_t{1} << most)) return most;
  // Five locations need bit_width(4) = 3 bits; a count of one or less needs none.
  return std::bit_width(static_cast<std::uint64_t>(std::max<std::int64_t>(count, 1) - 1));
}

}  // namespace

LocationBytes::LocationBytes(std::int64_t columns, std::int64_t rows) {
  constexpr int kSquare = kTileBits / 2;
  // Five rows give 3 row bits and 5 column bits, so tiles 32 wide and 8 high.
  if (rows < (std::int64_t{1} << kSquare)) {
    row_bits_ = SideBits(rows, kSquare);
    column_bits_ = kTileBits - row_bits_;
  } else {
    column_bits_ = SideBits(columns, kSquare);
    row_bits_ = kTileBits - column_bits_;
  }
}

std::uint8_t LocationBytes::Get(Location at) const {
  const std::uint32_t tile = FindTile(TileKey(at));
  return tile == kNoTile ? 0 : tiles_[tile][IndexInTile(at)];
}

std::uint8_t& LocationBytes::At(Location at) {
  const std::uint64_t key = TileKey(at);
  std::uint32_t tile = FindTile(key);
  if (tile == kNoTile) {
    // Taken before the tile is added, the size is the new tile's index.
    tile = static_cast<std::uint32_t>(tiles_.size());
    tiles_.emplace_back();
    tile_of_key_[key] = tile;
    last_key_ = key;
    last_tile_ = tile;
  }
  return tiles_[tile][IndexInTile(at)];
}

void LocationBytes::ClearBits(std::uint8_t bits) {
  const auto kept = static_cast<std::uint8_t>(~bits);
  for (Tile& tile : tiles_) {
    for (std::uint8_t& byte : tile) byte &= kept;
  }
}

std::uint64_t LocationBytes::TileKey(Location at) const {
  const auto column = static_cast<std::uint32_t>(at.x >> column_bits_);
  const auto row = static_cast<std::uint32_t>(at.y >> row_bits_);
  // The unsigned casts keep a negative row from spilling into the column's half.
  return std::uint64_t{column} << 32 | row;
}

std::size_t LocationBytes::IndexInTile(Location at) const {
  const std::uint32_t column_mask = (std::uint32_t{1} << column_bits_) - 1;
  const std::uint32_t row_mask = (std::uint32_t{1} << row_bits_) - 1;
  return (static_cast<std::uint32_t>(at.y) & row_mask) << column_bits_ |
         (static_cast<std::uint32_t>(at.x) & column_mask);
}

std::uint32_t LocationBytes::FindTile(std::uint64_t key) const {
  // A miss is not remembered, so At can add that tile later.
  if (last_tile_ != kNoTile && last_key_ == key) return last_tile_;
  const std::uint32_t* found = tile_of_key_.Find(key);
  if (found == nullptr) return kNoTile;
  last_key_ = key;
  last_tile_ = *found;
  return last_tile_;
}

}  // namespace play
