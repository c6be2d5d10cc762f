// The editor's side of large maps, through the real main window on the
// offscreen platform, at every size of bench::Sizes(): opening a map file
// until the map image is painted, a scroll step against the same step on a
// map holding only the walls it shows, adding a wall with a thousand copies
// each way, and deleting every object of a location; the first open in an
// editor just started, in a process of its own; and rooms dragged of a
// growing number of walls.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QScrollBar>
#include <memory>
#include <sstream>
#include <string>

#include "bench/bench_maps.h"
#include "bench/benchmark_user.h"
#include "bench/child_process.h"
#include "bench/editor_benchmarks.h"
#include "bench/editor_window.h"
#include "editor/dialogs/dialogs.h"
#include "editor/document/map_files.h"
#include "editor/main_window.h"
#include "editor/tools/add_tool.h"
#include "editor/tools/delete_tool.h"
#include "editor/tools/tool.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/image_control.h"
#include "editor/view/map_view.h"
#include "zorvan-map/walls/wall.h"

namespace {

constexpr int kCopies = 1000;
constexpr int kWallsOnLocation = 10;

using Editor = bench::EditorWindow;

void OpenUntilPainted(benchmark::State& state, std::int64_t walls) {
  const QString file = QString::fromStdString(bench::WallsMapFile(walls));
  for (auto _ : state) {
    state.PauseTiming();
    auto editor = std::make_unique<Editor>();
    state.ResumeTiming();
    editor->Window().Files().LoadMap(file);
    editor->Paint();
    state.PauseTiming();
    if (editor->Window().Map().Count() != walls) {
      state.SkipWithError("the map was not opened");
      break;
    }
    editor.reset();
    state.ResumeTiming();
  }
}

// The editor started with the file, as a user starts it, until the map
// image is painted (see first_paint.cpp). Each iteration's time is the CPU
// time the process took until then; the counters tell the part before the
// file was opened and the most memory the process held, per wall.
void FreshEditorOpen(benchmark::State& state, std::int64_t walls) {
  const std::string& file = bench::WallsMapFile(walls);
  double startup = 0;
  double peak = 0;
  for (auto _ : state) {
    const bench::ChildUsage usage = bench::RunChild({ZR_FIRST_PAINT, file}, true);
    std::istringstream figures(usage.output);
    double startup_cpu = 0;
    double painted_cpu = 0;
    double peak_bytes = 0;
    if (usage.status != 0 || !(figures >> startup_cpu >> painted_cpu >> peak_bytes)) {
      state.SkipWithError("the editor did not paint the map");
      break;
    }
    state.SetIterationTime(painted_cpu);
    startup += startup_cpu;
    peak = peak_bytes;
  }
  state.counters["startup_cpu_seconds"] = startup / static_cast<double>(state.iterations());
  state.counters["peak_bytes_per_wall"] = peak / static_cast<double>(walls);
}

// One step of the horizontal bar, back and forth.
void ScrollStep(benchmark::State& state, std::int64_t walls, bool visible_only) {
  Editor editor(visible_only ? bench::VisibleWallsMapFile(walls) : bench::WallsMapFile(walls));
  QScrollBar& bar = editor.Bar("ScrollBarHor");
  int step = 0;
  for (auto _ : state) {
    bar.setValue(bench::kScrollPosition + (++step % 2));
    editor.Paint();
  }
  bench::Failed(state);
}

// The wall goes to the middle of the view, on a location that may hold one.
void AddWithCopies(benchmark::State& state, std::int64_t walls) {
  Editor editor(walls > 0 ? bench::WallsMapFile(walls) : std::string());
  TfrmZorvanMapEditor& window = editor.Window();
  const std::int32_t x = walls > 0 ? bench::GridWidth(walls) / 2 : 20;
  const std::int32_t y = walls > 0 ? bench::GridHeight(walls) / 2 : 20;
  const std::int32_t count = window.Map().Count();
  bench::User().reply = editor::Reply::No;
  const auto add = [&] {
    window.findChild<QAction*>(QStringLiteral("mnAddWall"))->trigger();
    dynamic_cast<editor::AddTool&>(window.Tools().Active()).AddAt(x, y);
    editor.Paint();
  };
  const auto undo = [&] { editor.UndoAndForget(); };
  // The first add after opening also grows the map's lists once; that is
  // measured apart.
  add();
  undo();
  for (auto _ : state) {
    add();
    state.PauseTiming();
    if (window.Map().Count() != count + 2 * kCopies - 1) {
      state.SkipWithError("walls missing");
      break;
    }
    undo();
    state.ResumeTiming();
  }
  bench::Failed(state);
}

// An editor with the map of `walls` walls open and ten walls on the
// location in the middle of the view.
struct LocationToDelete {
  explicit LocationToDelete(std::int64_t walls)
      : editor(std::make_unique<Editor>(bench::WallsMapFile(walls))),
        x(bench::GridWidth(walls) / 2),
        y(bench::GridHeight(walls) / 2) {
    for (int i = 1; i < kWallsOnLocation; ++i) {
      auto wall = std::make_unique<TZRWall>();
      wall->SetX(x);
      wall->SetY(y);
      wall->SetSides(TZRSides{sideLeft, sideBottom});
      editor->Window().Map().Add(std::move(wall));
    }
    count = editor->Window().Map().Count();
  }

  // Yes to the question whether to delete them all.
  bool Delete() {
    TfrmZorvanMapEditor& window = editor->Window();
    window.findChild<QAction*>(QStringLiteral("mnDeleteObject"))->trigger();
    dynamic_cast<editor::DeleteTool&>(window.Tools().Active()).DeleteAt(x, y);
    editor->Paint();
    return window.Map().Count() == count - kWallsOnLocation;
  }

  void Undo() { editor->UndoAndForget(); }

  std::unique_ptr<Editor> editor;
  std::int32_t x;
  std::int32_t y;
  std::int32_t count = 0;
};

// After a first delete, undone: what every later delete costs.
void DeleteLocation(benchmark::State& state, std::int64_t walls) {
  LocationToDelete location(walls);
  bench::User().reply = editor::Reply::Yes;
  location.Delete();
  location.Undo();
  for (auto _ : state) {
    const bool deleted = location.Delete();
    state.PauseTiming();
    if (!deleted) {
      state.SkipWithError("walls left");
      break;
    }
    location.Undo();
    state.ResumeTiming();
  }
  bench::Failed(state);
}

// The first delete on a map just opened, which also makes the table that
// finds each object's place in the map, once.
void FirstDeleteLocation(benchmark::State& state, std::int64_t walls) {
  bench::User().reply = editor::Reply::Yes;
  for (auto _ : state) {
    state.PauseTiming();
    auto location = std::make_unique<LocationToDelete>(walls);
    state.ResumeTiming();
    const bool deleted = location->Delete();
    state.PauseTiming();
    location.reset();
    state.ResumeTiming();
    if (!deleted) {
      state.SkipWithError("walls left");
      break;
    }
  }
  bench::Failed(state);
}

// A room dragged from (0, 0) to (side - 1, side - 1) on a map of location
// size 1 zoomed out to show it whole: 4 (side - 1) border walls, one step.
void RoomDrag(benchmark::State& state, std::int32_t side) {
  Editor editor;
  TfrmZorvanMapEditor& window = editor.Window();
  window.Map().SetLocationSize(1);
  window.Map().SetMaxX(side);
  window.Map().SetMaxY(side);
  window.View().Navigation().ZoomBy(-3);
  const editor::Location corner{side - 1, side - 1};
  for (auto _ : state) {
    window.findChild<QAction*>(QStringLiteral("mnAddRoom"))->trigger();
    editor::Tool& room = window.Tools().Active();
    room.Pressed(editor::Location{0, 0}, Qt::NoModifier);
    room.Moved(corner);
    room.Released(corner);
    editor.Paint();
    state.PauseTiming();
    if (window.Map().Count() != 4 * (side - 1)) {
      state.SkipWithError("walls missing");
      break;
    }
    editor.UndoAndForget();
    state.ResumeTiming();
  }
  state.counters["walls"] = 4 * (side - 1);
  state.counters["per_wall_us"] = benchmark::Counter(
      4.0 * (side - 1) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  bench::Failed(state);
}

void Register() {
  bench::User().copies = kCopies;
  for (const std::int32_t side : {201, 801, 3201}) {
    benchmark::RegisterBenchmark(("RoomDrag/" + std::to_string(4 * (side - 1))).c_str(), RoomDrag,
                                 side)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
  }
  benchmark::RegisterBenchmark("AddWithCopies/0", AddWithCopies, 0)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3);
  for (const std::int64_t walls : bench::Sizes()) {
    const bool large = walls >= 100000;
    benchmark::RegisterBenchmark(bench::Name("OpenUntilPainted", walls).c_str(), OpenUntilPainted,
                                 walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(large ? 2 : 10);
    benchmark::RegisterBenchmark(bench::Name("FreshEditorOpen", walls).c_str(), FreshEditorOpen,
                                 walls)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(large ? 3 : 5);
    benchmark::RegisterBenchmark(bench::Name("ScrollStep", walls).c_str(), ScrollStep, walls, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(bench::Name("ScrollStepVisibleOnly", walls).c_str(), ScrollStep,
                                 walls, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(bench::Name("AddWithCopies", walls).c_str(), AddWithCopies, walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark(bench::Name("DeleteLocation", walls).c_str(), DeleteLocation,
                                 walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
    benchmark::RegisterBenchmark(bench::Name("FirstDeleteLocation", walls).c_str(),
                                 FirstDeleteLocation, walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(large ? 2 : 5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunEditorBenchmarks(argc, argv, Register);
}
