#pragma once

#include <memory>
#include <optional>

#include "editor/tools/select_tool.h"
#include "editor/tools/tool_context.h"
#include "zorvan-map/play/reach.h"

namespace editor {

// "Достижимость": while it is on, the view shades the locations a unit
// starting on the clicked location can reach; the next click shows whether
// another location is reachable and draws the shortest path; then a start
// again. It stands in for select mode and follows every change of the map.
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
  const play::Reach* Shown() const { return reach_.get(); }

 private:
  void Compute();

  ToolContext& context_;
  bool shown_ = false;
  std::shared_ptr<const play::Reach> reach_;
  std::optional<Location> start_;
  std::optional<Location> target_;
};

}  // namespace editor
