// A map of a million walls: reading its file, dumping it as JSON, building it
// from JSON and painting it must take seconds, not minutes, and building from
// JSON must take time in proportion to the walls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

#include "qtimage/qimage_canvas.h"
#include "tools/map_json.h"
#include "zorvan-map/json/map_from_json.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/byte_span_stream.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/wall.h"

namespace {

// Walls on a 1000-wide grid, every tenth with a door, drawn through the
// editor's axes so most of them fall outside the picture, as on a real screen.
std::unique_ptr<TZRMap> WallMap(int walls) {
  RegisterZorvanClasses();
  auto map = std::make_unique<TZRMap>();
  auto axes = std::make_unique<TZRAxesSystem>();
  axes->SetOriginY(401);
  axes->SetScaleX(1.0);
  axes->SetScaleY(-1.0);
  map->AdoptAxesSystem(std::move(axes));
  map->SetLocationSize(30);
  map->SetMaxX(999);
  map->SetMaxY(999);
  for (int i = 0; i < walls; ++i) {
    auto wall = std::make_unique<TZRWall>();
    wall->SetX(i % 1000);
    wall->SetY(i / 1000);
    wall->SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(i % 16)));
    if (i % 10 == 0) {
      auto door = std::make_unique<TZRDoor>();
      door->SetSides(TZRSides{sideLeft});
      door->SetClosed(i % 20 == 0);
      wall->Parts().AddPart(std::move(door));
    }
    map->Add(std::move(wall));
  }
  return map;
}

const std::vector<std::uint8_t>& MillionWallFile() {
  static const std::vector<std::uint8_t> bytes = [] {
    platform::MemoryStream stream;
    WallMap(1000000)->Serialize(stream);
    return stream.Bytes();
  }();
  return bytes;
}

void BM_ReadMillionWalls(benchmark::State& state) {
  const auto& bytes = MillionWallFile();
  for (auto _ : state) benchmark::DoNotOptimize(ReadMapBytes(bytes)->Count());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_DumpMillionWalls(benchmark::State& state) {
  const auto map = ReadMapBytes(MillionWallFile());
  for (auto _ : state) benchmark::DoNotOptimize(MapToJson(*map).size());
}

void BM_BuildFromJson(benchmark::State& state) {
  const std::string text = MapToJson(*WallMap(static_cast<int>(state.range(0))));
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  for (auto _ : state) {
    platform::ByteSpanStream stream(bytes);
    benchmark::DoNotOptimize(MapFromJson(stream)->Count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}

void BM_RenderMillionWalls(benchmark::State& state) {
  const auto map = ReadMapBytes(MillionWallFile());
  qtimage::QImageCanvas image(841, 401);
  map->SetImage(&image);
  for (auto _ : state) map->Redraw();
  map->SetImage(nullptr);
}

BENCHMARK(BM_ReadMillionWalls)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DumpMillionWalls)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildFromJson)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_RenderMillionWalls)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
