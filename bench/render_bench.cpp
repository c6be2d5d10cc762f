// zrmtool render on large maps: what painting the default view of a map of a
// million walls costs beyond reading it, against the same on a map holding
// only the walls that view shows.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <memory>
#include <vector>

#include "bench/bench_maps.h"
#include "tools/map_input.h"
#include "tools/map_picture.h"

namespace {

// The map read afresh for each picture, apart from the time measured, and
// painted at the default 841 x 401 into a PNG as zrmtool render writes it.
void Render(benchmark::State& state, const std::string& file, std::int64_t walls) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TZRMap> map = ReadMapInput(file);
    state.ResumeTiming();
    std::vector<const TZRLocationObject*> undrawable;
    const QImage picture =
        MapPicture(*map, bench::kImageWidth, bench::kImageHeight, false, undrawable);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    benchmark::DoNotOptimize(png.size());
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
  state.counters["walls"] = static_cast<double>(walls);
}

// The largest map first: a pass over a million objects costs more once the
// heap they are read into is scattered by the maps before them, which a
// fresh zrmtool never meets.
void Register() {
  std::vector<std::int64_t> sizes = bench::Sizes();
  std::reverse(sizes.begin(), sizes.end());
  for (const std::int64_t walls : sizes) {
    benchmark::RegisterBenchmark(
        bench::Name("RenderBeyondReading", walls).c_str(),
        [walls](benchmark::State& state) { Render(state, bench::WallsMapFile(walls), walls); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
    benchmark::RegisterBenchmark(bench::Name("RenderBeyondReadingDefaultViewOnly", walls).c_str(),
                                 [walls](benchmark::State& state) {
                                   Render(state, bench::DefaultViewWallsMapFile(walls), walls);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
