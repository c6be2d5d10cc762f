// The model's side of large maps, at every size of bench::Sizes(): reading a
// map file against reading its bytes alone, the memory reading takes, the
// objects at a location, and deleting objects one by one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_maps.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/walls/registration.h"

namespace {

constexpr const char* kMeasureReading = "--measure-reading";

// The kilobytes a line of /proc/self/status gives, as "VmRSS:".
long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  }
  throw std::runtime_error("no " + field + " in /proc/self/status");
}

// Run in a process of its own, as zrmtool validate is, so that no memory
// freed before counts and none is there to be used again: reads the empty
// map's file, then the map's, and prints how many bytes the peak and the end
// lie above what the process held after the empty map, and the seconds the
// map took.
int MeasureReading(const char* empty_file, const char* file) {
  RegisterZorvanClasses();
  ReadMapFile(empty_file);
  const long base = StatusKilobytes("VmRSS:");
  std::ofstream("/proc/self/clear_refs") << "5";
  const auto start = std::chrono::steady_clock::now();
  const auto map = ReadMapFile(file);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%ld %ld %.9f\n", (StatusKilobytes("VmHWM:") - base) * 1024,
              (StatusKilobytes("VmRSS:") - base) * 1024, took.count());
  return map->Count() > 0 ? 0 : 1;
}

std::string ThisProgram() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length < 0) throw std::runtime_error("cannot find this program");
  return std::string(path, static_cast<std::size_t>(length));
}

// Read again and again in one process, which has the memory of the maps read
// before at hand; ReadMemory reads in a fresh one.
void ReadFile(benchmark::State& state, std::int64_t walls) {
  const std::string& file = bench::WallsMapFile(walls);
  ReadMapFile(file);
  for (auto _ : state) {
    std::unique_ptr<TZRMap> map = ReadMapFile(file);
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
  state.counters["per_wall"] =
      benchmark::Counter(static_cast<double>(walls), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// What cat does: the bytes read into one small buffer and dropped.
void RawRead(benchmark::State& state, std::int64_t walls) {
  const std::string& file = bench::WallsMapFile(walls);
  std::vector<char> buffer(128 * 1024);
  for (auto _ : state) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    while (::read(fd, buffer.data(), buffer.size()) > 0) benchmark::ClobberMemory();
    ::close(fd);
  }
}

void ReadMemory(benchmark::State& state, std::int64_t walls) {
  const std::string command = ThisProgram() + " " + kMeasureReading + " " + bench::EmptyMapFile() +
                              " " + bench::WallsMapFile(walls);
  long peak = 0;
  long after = 0;
  double seconds = 0;
  for (auto _ : state) {
    FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr || std::fscanf(child, "%ld %ld %lf", &peak, &after, &seconds) != 3) {
      state.SkipWithError("the reading process reported nothing");
    }
    if (child != nullptr) ::pclose(child);
  }
  state.counters["peak_bytes_per_wall"] = static_cast<double>(peak) / static_cast<double>(walls);
  state.counters["after_bytes_per_wall"] = static_cast<double>(after) / static_cast<double>(walls);
  state.counters["fresh_process_seconds_per_wall"] = seconds / static_cast<double>(walls);
}

// A click in edit or delete mode asks for the objects of one location.
void ObjectsAt(benchmark::State& state, std::int64_t walls) {
  const std::unique_ptr<TZRMap> map = bench::WallsMap(walls);
  std::mt19937 random(14);
  // The locations of random walls, taken before, so that only the query is
  // measured.
  std::vector<std::pair<std::int32_t, std::int32_t>> asked(1024);
  for (auto& [x, y] : asked) {
    const TZRLocationObject* object =
        map->GetItem(static_cast<std::int32_t>(random() % static_cast<unsigned>(walls)));
    x = object->X();
    y = object->Y();
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const auto [x, y] = asked[next++ % asked.size()];
    benchmark::DoNotOptimize(map->GetObjectsAt(x, y)->Count());
  }
}

// The first location question on a map just made, which makes the location
// index that every later one, and every repaint, looks in.
void FirstObjectsAt(benchmark::State& state, std::int64_t walls) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TZRMap> map = bench::WallsMap(walls);
    state.ResumeTiming();
    benchmark::DoNotOptimize(map->GetObjectsAt(0, 0)->Count());
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
}

// The first IndexOf on a map just made, which makes the table of places that
// every later one looks in.
void FirstIndexOf(benchmark::State& state, std::int64_t walls) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TZRMap> map = bench::WallsMap(walls);
    const TZRLocationObject* middle = map->GetItem(map->Count() / 2);
    state.ResumeTiming();
    benchmark::DoNotOptimize(map->IndexOf(middle));
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
}

// Objects deleted one by one the way a game or a command deletes one object:
// Delete(IndexOf(object)), after a first IndexOf. A tenth of the map, at most
// ten thousand objects.
void DeleteOneByOne(benchmark::State& state, std::int64_t walls) {
  const std::int64_t deleted = std::min<std::int64_t>(walls / 10, 10000);
  std::mt19937 random(14);
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TZRMap> map = bench::WallsMap(walls);
    std::vector<const TZRLocationObject*> objects;
    for (std::int32_t i = 0; i < map->Count(); ++i) objects.push_back(map->GetItem(i));
    std::shuffle(objects.begin(), objects.end(), random);
    objects.resize(static_cast<std::size_t>(deleted));
    benchmark::DoNotOptimize(map->IndexOf(objects.front()));
    state.ResumeTiming();
    for (const TZRLocationObject* object : objects) map->Delete(map->IndexOf(object));
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(deleted),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Register() {
  for (const std::int64_t walls : bench::Sizes()) {
    const bool large = walls >= 100000;
    benchmark::RegisterBenchmark(bench::Name("ReadFile", walls).c_str(), ReadFile, walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(large ? 3 : 30);
    benchmark::RegisterBenchmark(bench::Name("RawRead", walls).c_str(), RawRead, walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(bench::Name("ReadMemory", walls).c_str(), ReadMemory, walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark(bench::Name("ObjectsAt", walls).c_str(), ObjectsAt, walls)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(bench::Name("FirstObjectsAt", walls).c_str(), FirstObjectsAt,
                                 walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(large ? 2 : 10);
    benchmark::RegisterBenchmark(bench::Name("FirstIndexOf", walls).c_str(), FirstIndexOf, walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(large ? 2 : 10);
    benchmark::RegisterBenchmark(bench::Name("DeleteOneByOne", walls).c_str(), DeleteOneByOne,
                                 walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(large ? 1 : 5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], kMeasureReading) == 0) {
    return MeasureReading(argv[2], argv[3]);
  }
  Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
