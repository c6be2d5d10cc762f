// What the editor's window shows of large maps, through the real main window
// on the offscreen platform: play mode from F5 until its first frame is
// painted, at every size of bench::Sizes(); the reach of a click and an edit
// while the reach shows, on an open map of 2000 x 2000 locations and on the
// maps of walls at every size; and one repaint zoomed out to 1/8, where the
// view shows about 18,000 walls of a million.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QScrollBar>
#include <memory>
#include <string>

#include "bench/bench_maps.h"
#include "bench/benchmark_user.h"
#include "bench/editor_benchmarks.h"
#include "bench/editor_window.h"
#include "editor/document/map_files.h"
#include "editor/main_window.h"
#include "editor/tools/add_tool.h"
#include "editor/tools/play_mode.h"
#include "editor/tools/reach_tool.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/image_control.h"
#include "editor/view/map_view.h"

namespace {

constexpr std::int32_t kOpenSide = 2000;

using Editor = bench::EditorWindow;

// F5 with the pointer nowhere: the unit starts in the middle of the view.
void PlayStart(benchmark::State& state, std::int64_t walls) {
  Editor editor(bench::WallsMapFile(walls));
  QAction& play = editor.Action("itPlay");
  for (auto _ : state) {
    play.trigger();
    editor.Paint();
    state.PauseTiming();
    if (!editor.Window().Play().Active()) {
      state.SkipWithError("play did not start");
      break;
    }
    play.trigger();
    editor.Paint();
    state.ResumeTiming();
  }
  bench::Failed(state);
}

editor::ReachTool& ReachShown(Editor& editor) {
  editor.Action("itReach").trigger();
  return dynamic_cast<editor::ReachTool&>(editor.Window().Tools().Active());
}

// A click in the middle of the view on the open map, or beside it in turn:
// a new start each time. A click on a target comes between, apart.
void ReachClick(benchmark::State& state) {
  Editor editor(bench::OpenMapFile(kOpenSide));
  editor::ReachTool& reach = ReachShown(editor);
  const editor::Location middle = editor.Middle();
  int click = 0;
  for (auto _ : state) {
    reach.Clicked({middle.x + (++click % 2), middle.y}, Qt::NoModifier);
    editor.Paint();
    state.PauseTiming();
    reach.Clicked({0, 0}, Qt::NoModifier);
    state.ResumeTiming();
  }
  if (reach.Shown() == nullptr || reach.Shown()->Count() == 0) {
    state.SkipWithError("nothing reached");
  }
  bench::Failed(state);
}

// The click after a start: the target in the map's far corner, the shortest
// path to it drawn.
void ReachTargetClick(benchmark::State& state) {
  Editor editor(bench::OpenMapFile(kOpenSide));
  editor::ReachTool& reach = ReachShown(editor);
  const editor::Location middle = editor.Middle();
  for (auto _ : state) {
    state.PauseTiming();
    reach.Clicked(middle, Qt::NoModifier);
    state.ResumeTiming();
    reach.Clicked({kOpenSide - 1, kOpenSide - 1}, Qt::NoModifier);
    editor.Paint();
  }
  bench::Failed(state);
}

// With the reach of the middle of the view shown, a wall added `beside`
// columns to the right of it through the add dialog, until painted; undone
// apart. On a map of walls the new wall stands on one already there.
void ReachEdit(benchmark::State& state, const std::string& (*file)(std::int64_t), std::int64_t size,
               std::int32_t beside) {
  Editor editor(file(size));
  editor::ReachTool& reach = ReachShown(editor);
  const editor::Location middle = editor.Middle();
  reach.Clicked(middle, Qt::NoModifier);
  TfrmZorvanMapEditor& window = editor.Window();
  const std::int32_t count = window.Map().Count();
  const auto add = [&] {
    editor.Action("mnAddWall").trigger();
    dynamic_cast<editor::AddTool&>(window.Tools().Active()).AddAt(middle.x + beside, middle.y);
    editor.Paint();
  };
  for (auto _ : state) {
    add();
    state.PauseTiming();
    if (window.Map().Count() != count + 1 || reach.Shown() == nullptr) {
      state.SkipWithError("no wall added or no reach shown");
      break;
    }
    editor.UndoAndForget();
    editor.Paint();
    state.ResumeTiming();
  }
  bench::Failed(state);
}

// Zoomed out to 1/8 around the middle of the view: one step of the
// horizontal bar, back and forth.
void ZoomedOutRepaint(benchmark::State& state, std::int64_t walls) {
  Editor editor(bench::WallsMapFile(walls));
  editor.View().Navigation().ZoomBy(editor::ViewAxes::kMinZoomLevel);
  QScrollBar& bar = editor.Bar("ScrollBarHor");
  const int position = bar.value();
  int step = 0;
  for (auto _ : state) {
    bar.setValue(position + (++step % 2));
    editor.Paint();
  }
  bench::Failed(state);
}

void Register() {
  for (const std::int64_t walls : bench::Sizes()) {
    benchmark::RegisterBenchmark(bench::Name("PlayStart", walls).c_str(), PlayStart, walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(walls >= 100000 ? 5 : 20);
    benchmark::RegisterBenchmark(bench::Name("ZoomedOutRepaint", walls).c_str(), ZoomedOutRepaint,
                                 walls)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark(bench::Name("ReachClick", kOpenSide).c_str(), ReachClick)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(10);
  benchmark::RegisterBenchmark(bench::Name("ReachTargetClick", kOpenSide).c_str(), ReachTargetClick)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(10);
  benchmark::RegisterBenchmark(bench::Name("ReachEdit", kOpenSide).c_str(), ReachEdit,
                               bench::OpenMapFile, kOpenSide, 3)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(10);
  // The wall goes on the start itself, whose walls close it in.
  for (const std::int64_t walls : bench::Sizes()) {
    benchmark::RegisterBenchmark(bench::Name("ReachEditWalls", walls).c_str(), ReachEdit,
                                 bench::WallsMapFile, walls, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunEditorBenchmarks(argc, argv, Register);
}
