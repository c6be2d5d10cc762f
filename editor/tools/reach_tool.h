#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "editor/tools/select_tool.h"
#include "editor/tools/tool_context.h"

#include "zorvan-map/play/live_reach.h"

namespace editor {

// "Достижимость": while it is on, the view shades the locations a unit
// starting on the clicked location can reach; the next click shows whether
// another location is reachable and draws the shortest path; then a start
// again. It stands in for select mode and follows every change of the map,
// mending the reach by what the change opened or cut off.
class ReachTool : public Tool {
  Q_OBJECT

 public:
  explicit ReachTool(ToolContext& context);

  TEditorMode Mode() const override { return TEditorMode::emSelect; }
  QString ModeText() const override { return SelectTool::SelectModeText(); }
  Qt::CursorShape Pointer() const override { return Qt::ArrowCursor; }

  void Clicked(Location at, Qt::KeyboardModifiers modifiers) override;
  void Describe(StatusTexts& status) const override;

  // Turned on or off: either way without a start.
  void SetShown(bool shown);
  const play::LiveReach* Shown() const { return reach_.get(); }

 private:
  // A new start or target: the reach, or its path, anew.
  void Compute();
  // The map changed on these locations alone, or anywhere: the reach shown
  // is mended.
  void FollowLocations(const std::vector<Location>& changed);
  void FollowMap();
  void ShowMended();
  void ShowPath();

  ToolContext& context_;
  bool shown_ = false;
  std::shared_ptr<play::LiveReach> reach_;
  // The path to the target, when one is reachable.
  std::optional<std::vector<play::Location>> path_;
  std::optional<Location> start_;
  std::optional<Location> target_;
};

}  // namespace editor
