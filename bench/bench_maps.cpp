/*
 * Builds maps of walls on a nearly square grid and hands them out as files for the benchmarks.
 * Each builder starts from EmptyMap, which sets the axes, location size and limits. The wall
 * builders then add WallOf(i, width) for the indexes they keep, so a given wall has the same
 * place, sides and door in each map that holds it. The functions returning a file name pass a
 * builder to Written, which runs it on the first request for a name and size and afterwards
 * returns the remembered path.
 */
#include "bench/bench_maps.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "zorvan-map/map/map_file.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/wall.h"

namespace bench {
namespace {

constexpr std::int32_t kLocationSize = 30;

// The first side in the set, which is never empty.
TZRSide FirstSide(TZRSides sides) {
  for (TZRSide side : kAllSides) {
    if (sides.Contains(side)) return side;
  }
  return sideLeft;
}

// The result depends on i and width alone. At width 32, wall 70 stands at (6, 2) with sides byte 1
// + 70 % 15 = 11, and has a door because 70 % 10 is 0; the door is open because 70 % 20 is 10.
std::unique_ptr<TZRWall> WallOf(std::int64_t i, std::int32_t width) {
  auto wall = std::make_unique<TZRWall>();
  wall->SetX(static_cast<std::int32_t>(i % width));
  wall->SetY(static_cast<std::int32_t>(i / width));
  // Adding 1 keeps the byte within 1 to 15, so it is never 0 and FirstSide has a side to find.
  const TZRSides sides = TZRSides::FromByte(static_cast<std::uint8_t>(1 + i % 15));
  wall->SetSides(sides);
  if (i % 10 == 0) {
    auto door = std::make_unique<TZRDoor>();
    door->SetSides(TZRSides{FirstSide(sides)});
    door->SetClosed(i % 20 == 0);
    wall->Parts().AddPart(std::move(door));
  }
  return wall;
}

std::unique_ptr<TZRMap> EmptyMap(std::int64_t walls) {
  RegisterZorvanClasses();
  auto map = std::make_unique<TZRMap>();
  auto axes = std::make_unique<TZRAxesSystem>();
  axes->SetOriginY(kImageHeight);
  axes->SetScaleX(1.0);
  axes->SetScaleY(-1.0);
  map->AdoptAxesSystem(std::move(axes));
  map->SetLocationSize(kLocationSize);
  // The limits are the last indexes, not counts: 1000 walls give a 32 by 32 grid and limits of 31.
  map->SetMaxX(GridWidth(walls) - 1);
  map->SetMaxY(GridHeight(walls) - 1);
  return map;
}

// The locations the views show, one more on every side.
struct Window {
  std::int32_t left;
  std::int32_t right;
  std::int32_t bottom;
  std::int32_t top;
  bool Holds(std::int32_t x, std::int32_t y) const {
    return left <= x && x <= right && bottom <= y && y <= top;
  }
};

// For 1000 walls the limit is 31, so the view's left edge lies at 0.50 * 31 * 30 = 465, or 474 one
// step further. The result is columns 14 to 44 and rows 14 to 29, the extra location on each side
// included.
Window VisibleWindow(std::int64_t walls) {
  const double size = kLocationSize;
  const auto shift = [](int position, std::int32_t limit) {
    return std::nearbyint(position / 100.0 * limit * kLocationSize);
  };
  const double first_left = shift(kScrollPosition, GridWidth(walls) - 1);
  const double last_left = shift(kScrollPosition + 1, GridWidth(walls) - 1);
  // The vertical position is taken from 100 because that bar runs down from the top while the rows
  // count upwards.
  const double top = shift(100 - kScrollPosition, GridHeight(walls) - 1) + kImageHeight;
  return {static_cast<std::int32_t>(std::floor(first_left / size)) - 1,
          static_cast<std::int32_t>(std::floor((last_left + kImageWidth) / size)) + 1,
          static_cast<std::int32_t>(std::floor((top - kImageHeight) / size)) - 1,
          static_cast<std::int32_t>(std::floor(top / size)) + 1};
}

class Folder {
 public:
  // The process id in the name keeps benchmark programs running at the same time out of each
  // other's folders.
  Folder()
      : path_(std::filesystem::temp_directory_path() / ("zr-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    // The overload taking an error code does not throw on a failed removal, which must not happen
    // in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Both statics live until the program ends, and a std::map does not move its entries on insertion,
// so the returned reference stays valid. A path is remembered only after its file is written: if
// making or writing the map throws, the next call tries again.
const std::string& Written(const std::string& name, std::unique_ptr<TZRMap> (*make)(std::int64_t),
                           std::int64_t walls) {
  static Folder folder;
  static std::map<std::string, std::string> written;
  const std::string key = name + std::to_string(walls);
  auto found = written.find(key);
  if (found == written.end()) {
    const std::string path = folder.File(key + ".zrm");
    WriteMapFile(*make(walls), path);
    found = written.emplace(key, path).first;
  }
  return found->second;
}

}  // namespace

std::string Name(const char* row, std::int64_t walls) {
  return std::string(row) + '/' + std::to_string(walls);
}

// A limit of 50000 gives 1000 and 10000. A limit below 1000, or text that is no number and so
// reads as 0, gives an empty list.
std::vector<std::int64_t> Sizes() {
  const char* limit_text = std::getenv("ZR_BENCH_MAX_WALLS");
  const std::int64_t limit = limit_text != nullptr ? std::atoll(limit_text) : 1000000;
  std::vector<std::int64_t> sizes;
  for (std::int64_t size = 1000; size <= limit && size <= 1000000; size *= 10) {
    sizes.push_back(size);
  }
  return sizes;
}

std::int32_t GridWidth(std::int64_t walls) {
  return static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<double>(walls))));
}

// Rounds up, so a last row that is only partly filled still counts: 10 walls have width 4 and
// height 3. The check for 0 avoids a division by zero on an empty grid.
std::int32_t GridHeight(std::int64_t walls) {
  const std::int32_t width = GridWidth(walls);
  return width == 0 ? 0 : static_cast<std::int32_t>((walls + width - 1) / width);
}

std::unique_ptr<TZRMap> WallsMap(std::int64_t walls) {
  std::unique_ptr<TZRMap> map = EmptyMap(walls);
  const std::int32_t width = GridWidth(walls);
  for (std::int64_t i = 0; i < walls; ++i) map->Add(WallOf(i, width));
  return map;
}

std::unique_ptr<TZRMap> VisibleWallsMap(std::int64_t walls) {
  std::unique_ptr<TZRMap> map = EmptyMap(walls);
  const std::int32_t width = GridWidth(walls);
  const Window window = VisibleWindow(walls);
  // Goes through the indexes of the full grid and skips walls rather than renumbering them, so the
  // kept ones match those of WallsMap.
  for (std::int64_t i = 0; i < walls; ++i) {
    if (window.Holds(static_cast<std::int32_t>(i % width), static_cast<std::int32_t>(i / width))) {
      map->Add(WallOf(i, width));
    }
  }
  return map;
}

std::unique_ptr<TZRMap> DefaultViewWallsMap(std::int64_t walls) {
  std::unique_ptr<TZRMap> map = EmptyMap(walls);
  const std::int32_t width = GridWidth(walls);
  const std::int32_t columns = kImageWidth / kLocationSize;
  const std::int32_t rows = kImageHeight / kLocationSize;
  for (std::int64_t i = 0; i < walls; ++i) {
    // The bounds are included because the image cuts through that column and row: 28 * 30 = 840 is
    // below 841, and 13 * 30 = 390 is below 401.
    if (i % width <= columns && i / width <= rows) map->Add(WallOf(i, width));
  }
  return map;
}

std::unique_ptr<TZRMap> OpenMap(std::int64_t side) {
  std::unique_ptr<TZRMap> map = EmptyMap(0);
  // EmptyMap(0) leaves both limits at -1, so they are set anew here.
  map->SetMaxX(static_cast<std::int32_t>(side - 1));
  map->SetMaxY(static_cast<std::int32_t>(side - 1));
  return map;
}

const std::string& WallsMapFile(std::int64_t walls) {
  return Written("walls", WallsMap, walls);
}

const std::string& VisibleWallsMapFile(std::int64_t walls) {
  return Written("visible", VisibleWallsMap, walls);
}

const std::string& DefaultViewWallsMapFile(std::int64_t walls) {
  return Written("default-view", DefaultViewWallsMap, walls);
}

const std::string& OpenMapFile(std::int64_t side) {
  return Written("open", OpenMap, side);
}

const std::string& EmptyMapFile() {
  return Written(
      "empty", [](std::int64_t) { return EmptyMap(0); }, 0);
}

}  // namespace bench
