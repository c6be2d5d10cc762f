// Selections in the editor's window on maps of bench::Sizes() walls: taking
// every object, moving a room of 10 x 10 locations and every object one
// location with an arrow key, mirroring the room, copying it and pasting it.
// The work on the room should stay the same however large the map; the
// work on every object grows with it.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QUndoStack>
#include <memory>
#include <string>

#include "bench/bench_maps.h"
#include "bench/benchmark_user.h"
#include "bench/editor_benchmarks.h"
#include "bench/editor_window.h"
#include "editor/document/map_files.h"
#include "editor/document/objects_in_area.h"
#include "editor/document/selection.h"
#include "editor/main_window.h"
#include "editor/view/image_control.h"
#include "editor/view/map_view.h"

namespace {

constexpr std::int32_t kRoom = 10;

// A shown main window with the map of `walls` walls open, its bars as
// opening left them.
class Editor : public bench::EditorWindow {
 public:
  explicit Editor(std::int64_t walls)
      : EditorWindow(bench::WallsMapFile(walls), Bars::kAsOpened),
        x_(bench::GridWidth(walls) / 2),
        y_(bench::GridHeight(walls) / 2) {}

  void Trigger(const char* action) { Action(action).trigger(); }
  // The room in the middle of the grid.
  void SelectRoom() {
    Window().Selected().Choose(
        editor::ObjectsIn(Window().Map(), {{x_, y_}, {x_ + kRoom - 1, y_ + kRoom - 1}}),
        editor::Selection::Mode::kReplace);
  }
  // The map's picture takes the right arrow as the keyboard gives it.
  void Right() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&Image(), &press);
    Image().repaint();
  }
  void Undo() { UndoAndForget(); }
  // One step on the selection done and undone before the rounds, so that
  // what the first step makes once is not measured.
  void WarmUp() {
    Trigger("mnMirrorX");
    Undo();
  }

 private:
  std::int32_t x_;
  std::int32_t y_;
};

void SelectAll(benchmark::State& state, std::int64_t walls) {
  Editor editor(walls);
  for (auto _ : state) {
    editor.Trigger("mnSelectAll");
    state.PauseTiming();
    if (editor.Window().Selected().Count() != editor.Window().Map().Count()) {
      state.SkipWithError("not every object is selected");
      break;
    }
    editor.Window().Selected().Clear();
    state.ResumeTiming();
  }
  bench::Failed(state);
}

// One step of the selection and the repaint after it. The first step on a
// map just opened also makes the table that finds each object's place in the
// map, once; it is left out, as in editor_bench.
void MoveByAnArrow(benchmark::State& state, std::int64_t walls, bool all) {
  Editor editor(walls);
  if (all) {
    editor.Trigger("mnSelectAll");
  } else {
    editor.SelectRoom();
  }
  editor.Right();
  editor.Undo();
  for (auto _ : state) {
    editor.Right();
    state.PauseTiming();
    if (editor.Window().Document().UndoStack().count() != 1) {
      state.SkipWithError("the selection did not move");
      break;
    }
    editor.Undo();
    state.ResumeTiming();
  }
  bench::Failed(state);
}

void MirrorRoom(benchmark::State& state, std::int64_t walls) {
  Editor editor(walls);
  editor.SelectRoom();
  editor.WarmUp();
  for (auto _ : state) {
    editor.Trigger("mnMirrorX");
    editor.Image().repaint();
    state.PauseTiming();
    editor.Undo();
    state.ResumeTiming();
  }
  bench::Failed(state);
}

void CopyAndPasteRoom(benchmark::State& state, std::int64_t walls) {
  Editor editor(walls);
  editor.SelectRoom();
  editor.WarmUp();
  for (auto _ : state) {
    editor.Trigger("mnCopy");
    editor.Trigger("mnPaste");
    editor.Image().repaint();
    state.PauseTiming();
    if (editor.Window().Selected().Count() != kRoom * kRoom) {
      state.SkipWithError("the room was not pasted");
      break;
    }
    editor.Undo();
    editor.SelectRoom();
    state.ResumeTiming();
  }
  bench::Failed(state);
}

void Register() {
  for (const std::int64_t walls : bench::Sizes()) {
    const bool large = walls >= 100000;
    const auto each = [&](const char* row, auto run, auto... arguments) {
      benchmark::RegisterBenchmark(bench::Name(row, walls).c_str(), run, walls, arguments...)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Iterations(large ? 3 : 10);
    };
    each("SelectAll", SelectAll);
    each("MoveRoomByAnArrow", MoveByAnArrow, false);
    each("MoveAllByAnArrow", MoveByAnArrow, true);
    each("MirrorRoom", MirrorRoom);
    each("CopyAndPasteRoom", CopyAndPasteRoom);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunEditorBenchmarks(argc, argv, Register);
}
