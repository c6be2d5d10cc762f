/*
 * Wraps a real main window and gives benchmarks direct access to its parts, found among its
 * children by type or object name, which therefore have to match the editor's. Construction shows
 * the window, loads the file, then moves the bars and paints, so that first painting is over
 * before a caller starts measuring.
 */
#include "bench/editor_window.h"

#include <QAction>
#include <QScrollBar>
#include <QUndoStack>

#include "bench/bench_maps.h"
#include "bench/benchmark_user.h"
#include "editor/document/map_document.h"
#include "editor/document/map_files.h"
#include "editor/view/image_control.h"
#include "editor/view/map_view.h"

namespace bench {

EditorWindow::EditorWindow(const std::string& file, Bars bars) : window_(NoReminder()) {
  window_.show();
  if (!file.empty()) window_.Files().LoadMap(QString::fromStdString(file));
  if (bars == Bars::kAtBenchmarkPosition) {
    Bar("ScrollBarHor").setValue(kScrollPosition);
    Bar("ScrollBarVert").setValue(kScrollPosition);
    Paint();
  }
}

editor::MapView& EditorWindow::View() {
  return *window_.findChild<editor::MapView*>();
}

editor::ImageControl& EditorWindow::Image() {
  return *window_.findChild<editor::ImageControl*>("imMap");
}

QScrollBar& EditorWindow::Bar(const char* name) {
  return *window_.findChild<QScrollBar*>(name);
}

QAction& EditorWindow::Action(const char* name) {
  return *window_.findChild<QAction*>(name);
}

void EditorWindow::Paint() {
  // Unlike update(), repaint() paints before it returns, so the cost falls within the caller's
  // timing.
  Image().repaint();
}

editor::Location EditorWindow::Middle() {
  const editor::ImageControl& image = Image();
  return *View().Pointer().LocationAt(image.Width() / 2, image.Height() / 2);
}

void EditorWindow::UndoAndForget() {
  // The undo has to come first: clear() drops the steps without reverting them.
  window_.Document().UndoStack().undo();
  window_.Document().UndoStack().clear();
}

}  // namespace bench
