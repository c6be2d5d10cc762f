// Writing and reading a container grows linearly with its children.
#include <benchmark/benchmark.h>

#include "zorvan-map/model/container.h"
#include "zorvan-map/platform/memory_stream.h"

namespace {

// The children are empty containers, one level deep, so the count is the only thing that grows.
std::unique_ptr<TZRContainer> ContainerOf(std::int64_t children) {
  auto container = std::make_unique<TZRContainer>();
  for (std::int64_t i = 0; i < children; ++i) container->Add(std::make_unique<TZRContainer>());
  return container;
}

void BM_WriteContainer(benchmark::State& state) {
  const auto container = ContainerOf(state.range(0));
  for (auto _ : state) {
    // A new stream each round, so that every write starts from nothing and the bytes of earlier
    // rounds do not pile up.
    platform::MemoryStream stream;
    container->Serialize(stream);
    benchmark::DoNotOptimize(stream.Bytes().data());
  }
  state.SetComplexityN(state.range(0));
}

void BM_ReadContainer(benchmark::State& state) {
  platform::Classes().Register(TZRContainer::Class());
  platform::MemoryStream written;
  // Written once, outside the timed loop; each round then reads the same bytes through a stream of
  // its own.
  ContainerOf(state.range(0))->Serialize(written);
  for (auto _ : state) {
    platform::MemoryStream stream(written.Bytes());
    // Made inside the loop, so the time covers destroying the container as well as reading it.
    TZRContainer container;
    container.Unserialize(stream);
    benchmark::DoNotOptimize(container.Count());
  }
  state.SetComplexityN(state.range(0));
}

// Runs at 1000, 10000, 100000 and 1000000 children, and fits the times to a straight line in that
// number.
BENCHMARK(BM_WriteContainer)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadContainer)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
