// Trying a level on large maps: the reach of a start location must take time
// in proportion to the walls and the locations reached, one frame of play
// must stay short of a screen's refresh, and a unit's movement must cost what
// the locations it passes cost, whatever the map's size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "zorvan-map/play/live_reach.h"
#include "zorvan-map/play/movement.h"
#include "zorvan-map/play/play_session.h"
#include "zorvan-map/play/reach.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/wall.h"

namespace {

// Walls standing as pillars on every location with two even coordinates of a
// square about four times as large as their number, with every mix of sides
// and every tenth with a door, open or closed; the rows and columns between
// them stay free, so a walk reaches nearly the whole square.
std::unique_ptr<TZRMap> PillarMap(int walls) {
  RegisterZorvanClasses();
  const int per_row = static_cast<int>(std::ceil(std::sqrt(walls)));
  auto map = std::make_unique<TZRMap>();
  map->AdoptAxesSystem(std::make_unique<TZRAxesSystem>());
  map->SetMaxX(2 * per_row);
  map->SetMaxY(2 * per_row);
  for (int i = 0; i < walls; ++i) {
    auto wall = std::make_unique<TZRWall>();
    wall->SetX(2 * (i % per_row));
    wall->SetY(2 * (i / per_row));
    wall->SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(i % 16)));
    if (i % 10 == 0) {
      auto door = std::make_unique<TZRDoor>();
      door->SetSides(TZRSides{sideLeft, sideTop});
      door->SetClosed(i % 20 == 0);
      wall->Parts().AddPart(std::move(door));
    }
    map->Add(std::move(wall));
  }
  return map;
}

void BM_Reach(benchmark::State& state) {
  const auto map = PillarMap(static_cast<int>(state.range(0)));
  std::size_t reached = 0;
  for (auto _ : state) {
    const play::Reach reach(*map, {1, 1}, play::DoorPolicy::AsSaved);
    reached = reach.Count();
    benchmark::DoNotOptimize(reach.PathTo({map->MaxX(), map->MaxY()}));
  }
  state.counters["reached"] = static_cast<double>(reached);
  state.counters["ns_per_location"] = benchmark::Counter(
      static_cast<double>(reached),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(state.range(0));
}

// The reach the editor shows, made for a start.
void BM_LiveReachStart(benchmark::State& state) {
  const auto map = PillarMap(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const play::LiveReach reach(*map, {1, 1});
    benchmark::DoNotOptimize(reach.Count());
  }
  state.SetComplexityN(state.range(0));
}

// The same reach following an edit: a wall closing the free row at (1, 3)
// on the left, then gone again; the reach compares every wall, or is told
// the location, as the editor tells it.
void BM_LiveReachEdit(benchmark::State& state, bool told) {
  const auto map = PillarMap(static_cast<int>(state.range(0)));
  play::LiveReach reach(*map, {1, 1});
  const auto update = [&] {
    if (told) {
      reach.Update(*map, {{1, 3}});
    } else {
      reach.Update(*map);
    }
  };
  for (auto _ : state) {
    auto wall = std::make_unique<TZRWall>();
    wall->SetX(1);
    wall->SetY(3);
    wall->SetSides({sideLeft, sideRight});
    map->Add(std::move(wall));
    update();
    map->Delete(map->Count() - 1);
    update();
  }
  state.SetComplexityN(state.range(0));
}

// One frame at 60 per second, walking along a free row between the pillars.
void BM_PlayFrame(benchmark::State& state) {
  const auto map = PillarMap(static_cast<int>(state.range(0)));
  play::PlaySession session(*map, {0, 1});
  for (auto _ : state) {
    session.SetDirection(session.PositionX() < map->MaxX() - 2 ? 1 : 0, 0);
    session.Advance(1.0 / 60);
  }
  state.SetComplexityN(state.range(0));
}

// Twenty locations along a free row between the pillars, there and back: a
// fast unit's long frame.
void BM_MoveUnit(benchmark::State& state) {
  const auto map = PillarMap(static_cast<int>(state.range(0)));
  play::UnitBox box{1.2, 1.2, 0.6, 0.6};
  double direction = 1;
  for (auto _ : state) {
    const play::Movement moved = play::MoveUnit(*map, box, 20 * direction, 0);
    box.x = moved.x;
    direction = -direction;
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_Reach)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LiveReachStart)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_LiveReachEdit, Compared, false)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_LiveReachEdit, Told, true)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::o1);
BENCHMARK(BM_PlayFrame)
    ->RangeMultiplier(16)
    ->Range(1 << 10, 1 << 18)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_MoveUnit)
    ->RangeMultiplier(32)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::o1);

}  // namespace

BENCHMARK_MAIN();
