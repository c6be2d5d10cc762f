#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zorvan-map/map/map.h"

// The maps the large-map benchmarks work on, made by the benchmarks
// themselves.
namespace bench {

// The sizes every large-map row is measured at, up to the limit the
// ZR_BENCH_MAX_WALLS environment variable sets (all of them without it).
std::vector<std::int64_t> Sizes();
// A row's benchmark at a size, as scripts/bench reads it: "Row/1000".
std::string Name(const char* row, std::int64_t walls);

// The editor's map image.
inline constexpr int kImageWidth = 841;
inline constexpr int kImageHeight = 401;
// The scroll bar positions the views are taken at: the middle of the map,
// and one horizontal step further.
inline constexpr int kScrollPosition = 50;

// `walls` walls, one on each location of a square grid as wide as the square
// root of their number, filled row by row from location (0, 0); each has one
// to four sides, every tenth a door in its first side, open and closed in
// turn. Location size 30, limits that just hold the grid, the editor's axes.
std::unique_ptr<TZRMap> WallsMap(std::int64_t walls);
std::int32_t GridWidth(std::int64_t walls);
std::int32_t GridHeight(std::int64_t walls);

// The walls of WallsMap(walls) that the editor's image shows with both bars
// at kScrollPosition or the horizontal one a step further, with the same
// limits, location size and axes.
std::unique_ptr<TZRMap> VisibleWallsMap(std::int64_t walls);

// The walls of WallsMap(walls) that a map's own axes show on the editor's
// image, as zrmtool render paints it by default: columns 0 to 28 and rows 0
// to 13, with the same limits, location size and axes.
std::unique_ptr<TZRMap> DefaultViewWallsMap(std::int64_t walls);

// A map of `side` x `side` locations without a wall: limits side - 1,
// location size 30, the editor's axes.
std::unique_ptr<TZRMap> OpenMap(std::int64_t side);

// The file of WallsMap(walls), or of VisibleWallsMap(walls), written once
// into a folder of the benchmarks' own that goes when the program ends; and
// those of the maps above.
const std::string& WallsMapFile(std::int64_t walls);
const std::string& VisibleWallsMapFile(std::int64_t walls);
const std::string& DefaultViewWallsMapFile(std::int64_t walls);
const std::string& OpenMapFile(std::int64_t side);
// The file of an empty map.
const std::string& EmptyMapFile();

}  // namespace bench
