// The model's side of large maps, at every size of bench::Sizes(): reading a
// map file against reading its bytes alone, the memory reading takes, the
// objects at a location, and deleting objects one by one; and zrmtool
// validate and dump, run as programs of their own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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
#include "bench/child_process.h"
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

// What a fresh process pays at least to hold the file: the whole of it read
// into memory just mapped, which the kernel hands out page by page.
void RawReadFresh(benchmark::State& state, std::int64_t walls) {
  const std::string& file = bench::WallsMapFile(walls);
  for (auto _ : state) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    ::fstat(fd, &status);
    const auto size = static_cast<std::size_t>(status.st_size);
    void* memory =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
      state.SkipWithError("no memory for the file");
      ::close(fd);
      break;
    }
    std::size_t done = 0;
    for (ssize_t got = 1; done < size && got > 0; done += static_cast<std::size_t>(got)) {
      got = ::read(fd, static_cast<char*>(memory) + done, size - done);
    }
    benchmark::DoNotOptimize(memory);
    ::munmap(memory, size);
    ::close(fd);
    if (done != size) state.SkipWithError("the file was not read whole");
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
  // The first question makes the location index; FirstObjectsAt measures
  // that.
  benchmark::DoNotOptimize(map->GetObjectsAt(0, 0)->Count());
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
constexpr std::int64_t kDeletedInAll = 10000;

std::int64_t DeletedPerRound(std::int64_t walls) {
  return std::min<std::int64_t>(walls / 10, kDeletedInAll);
}

// Timed by hand around the deletes alone: pausing the benchmark's timers costs
// microseconds a round here, which a small map's round would carry.
void DeleteOneByOne(benchmark::State& state, std::int64_t walls) {
  const std::int64_t deleted = DeletedPerRound(walls);
  std::mt19937 random(14);
  for (auto _ : state) {
    std::unique_ptr<TZRMap> map = bench::WallsMap(walls);
    std::vector<const TZRLocationObject*> objects;
    for (std::int32_t i = 0; i < map->Count(); ++i) objects.push_back(map->GetItem(i));
    std::shuffle(objects.begin(), objects.end(), random);
    objects.resize(static_cast<std::size_t>(deleted));
    benchmark::DoNotOptimize(map->IndexOf(objects.front()));
    const auto start = std::chrono::steady_clock::now();
    for (const TZRLocationObject* object : objects) map->Delete(map->IndexOf(object));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
  }
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(deleted),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

#ifdef ZR_ZRMTOOL
// zrmtool with `command` on the file, as a user starts it: a fresh process,
// its output dropped. Each iteration's time is the program's, from start to
// exit; the counters are its CPU time and the memory it held at its peak
// beyond what it holds for an empty map, per wall, and the time it takes for
// an empty map.
void ZrmtoolRun(benchmark::State& state, std::int64_t walls, const char* command) {
  const bench::ChildUsage empty = bench::RunChild({ZR_ZRMTOOL, command, bench::EmptyMapFile()});
  const std::string& file = bench::WallsMapFile(walls);
  bench::ChildUsage usage;
  double cpu = 0;
  for (auto _ : state) {
    usage = bench::RunChild({ZR_ZRMTOOL, command, file});
    if (usage.status != 0) {
      state.SkipWithError("zrmtool failed");
      break;
    }
    state.SetIterationTime(usage.seconds);
    cpu += usage.cpu_seconds;
  }
  state.counters["cpu_seconds_per_wall"] =
      cpu / static_cast<double>(state.iterations()) / static_cast<double>(walls);
  state.counters["peak_bytes_per_wall"] =
      static_cast<double>(usage.peak_bytes - empty.peak_bytes) / static_cast<double>(walls);
  state.counters["empty_map_seconds"] = empty.seconds;
}
#endif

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
    benchmark::RegisterBenchmark(bench::Name("RawReadFresh", walls).c_str(), RawReadFresh, walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
#ifdef ZR_ZRMTOOL
    benchmark::RegisterBenchmark(bench::Name("Validate", walls).c_str(), ZrmtoolRun, walls,
                                 "validate")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(large ? 5 : 20);
    benchmark::RegisterBenchmark(bench::Name("Dump", walls).c_str(), ZrmtoolRun, walls, "dump")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(large ? 3 : 10);
#endif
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
    // Every size deletes 10,000 objects or more in all, so that a small map's
    // few deletes a round do not leave its row to chance.
    benchmark::RegisterBenchmark(bench::Name("DeleteOneByOne", walls).c_str(), DeleteOneByOne,
                                 walls)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(std::max<std::int64_t>(3, kDeletedInAll / DeletedPerRound(walls)));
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
