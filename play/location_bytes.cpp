/*
 * Maps a location to a 16 by 16 tile and a byte within it. Reading an untouched tile gives 0
 * without creating it, while asking for a reference appends a zeroed tile. Tiles are never
 * removed, so the remembered index stays valid.
 */
#include "play/location_bytes.h"

namespace play {

std::uint8_t LocationBytes::Get(Location at) const {
  const std::size_t tile = FindTile(TileKey(at));
  return tile == kNoTile ? 0 : tiles_[tile][IndexInTile(at)];
}

// A later call that adds a tile may move the storage, so use the reference before calling again.
std::uint8_t& LocationBytes::At(Location at) {
  const std::uint64_t key = TileKey(at);
  std::size_t tile = FindTile(key);
  if (tile == kNoTile) {
    tile = tiles_.size();
    tiles_.emplace_back();
    tile_of_key_.emplace(key, tile);
    last_key_ = key;
    last_tile_ = tile;
  }
  return tiles_[tile][IndexInTile(at)];
}

// x = 17, y = 2 gives column 1, row 0 and byte 2 * 16 + 1 = 33; x = -1 gives column -1, place 15.
std::uint64_t LocationBytes::TileKey(Location at) {
  const auto column = static_cast<std::uint32_t>(at.x >> kTileBits);
  const auto row = static_cast<std::uint32_t>(at.y >> kTileBits);
  return std::uint64_t{column} << 32 | row;
}

std::size_t LocationBytes::IndexInTile(Location at) {
  const auto mask = static_cast<std::uint32_t>(kTileSide - 1);
  return (static_cast<std::uint32_t>(at.y) & mask) * kTileSide +
         (static_cast<std::uint32_t>(at.x) & mask);
}

std::size_t LocationBytes::FindTile(std::uint64_t key) const {
  if (last_tile_ != kNoTile && last_key_ == key) return last_tile_;
  const auto found = tile_of_key_.find(key);
  if (found == tile_of_key_.end()) return kNoTile;
  last_key_ = key;
  last_tile_ = found->second;
  return last_tile_;
}

}  // namespace play
