#pragma once

#include <string>

#include "editor/main_window.h"
#include "editor/view/screen_to_location.h"

class QAction;
class QScrollBar;

namespace editor {
class ImageControl;
class MapView;
}  // namespace editor

namespace bench {

// A shown main window of the editor's benchmarks with `file` open (none: the
// start-up map), on a day without the reminder, its bars where `bars` says.
class EditorWindow {
 public:
  enum class Bars { kAsOpened, kAtBenchmarkPosition };

  explicit EditorWindow(const std::string& file = {}, Bars bars = Bars::kAtBenchmarkPosition);

  TfrmZorvanMapEditor& Window() { return window_; }
  editor::MapView& View();
  editor::ImageControl& Image();
  QScrollBar& Bar(const char* name);
  QAction& Action(const char* name);
  // What the user sees: the map image painted on the screen.
  void Paint();
  // The location in the middle of the view.
  editor::Location Middle();
  // The last step undone and the history emptied, so that no step piles up
  // from one round to the next.
  void UndoAndForget();

 private:
  TfrmZorvanMapEditor window_;
};

}  // namespace bench
