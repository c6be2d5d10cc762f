#pragma once

#include <optional>

#include "editor/tools/tool.h"
#include "editor/view/screen_to_location.h"
#include "zorvan-map/map/map.h"

class QLabel;
class QStatusBar;

namespace editor {

// The status bar: the location under the pointer and its objects, what the
// active tool expects, and the number of objects on the map; the active tool
// may show its own texts instead.
class StatusLine {
 public:
  // `extra`: a widget of a tool's own, shown before the hint; `keys`: where
  // what the tool's keys do is said.
  StatusLine(QStatusBar& bar, QWidget* extra, QLabel* keys);

  // `undrawable`: what says which objects cannot be drawn; empty when all can.
  void Show(const TZRMap& map, std::optional<Location> hover, const Tool& tool,
            const QString& undrawable);

 private:
  QLabel* location_;
  QLabel* objects_;
  QLabel* count_;
  QLabel* hint_;
  QLabel* keys_;
};

}  // namespace editor
