/*
 * Clicks alternate between a start and a target, and the view shows what can be reached from the
 * start. Compute builds a reach for a new start, and ShowPath looks up the path to the target and
 * hands both to the view. When the map changes, the Follow methods update the existing reach, then
 * look the path up again. All of this needs a reach, so nothing happens before the first start.
 */
#include "editor/tools/reach_tool.h"

#include <vector>

#include "editor/document/map_document.h"
#include "editor/russian_plural.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/map_view.h"

namespace editor {

ReachTool::ReachTool(ToolContext& context) : Tool(&context.tools), context_(context) {
  // The overlay follows every change of the map, a new map's too.
  connect(&context.document, &MapDocument::LocationsChanged, this, &ReachTool::FollowLocations);
  connect(&context.document, &MapDocument::MapChanged, this, &ReachTool::FollowMap);
}

void ReachTool::SetShown(bool shown) {
  shown_ = shown;
  reach_.reset();
  path_.reset();
  start_.reset();
  target_.reset();
  context_.view.SetReach(nullptr, {});
}

void ReachTool::Clicked(Location at, Qt::KeyboardModifiers) {
  // Clicks on A, B and C give start A, then target B, then start C with no target.
  if (!start_ || target_) {
    start_ = at;
    target_.reset();
  } else {
    target_ = at;
  }
  Compute();
}

void ReachTool::Describe(StatusTexts& status) const {
  status.hint = QStringLiteral("Щёлкните локацию, откуда идти, затем — куда");
  if (reach_) status.count = QStringLiteral("Достижимо локаций: %1").arg(reach_->Count());
  if (reach_ && target_) {
    const QString target = QStringLiteral("Локация X: %1  Y: %2 ").arg(target_->x).arg(target_->y);
    // The steps are one fewer than the path's locations: a path of 4 locations reads as 3 steps.
    status.hint =
        path_ ? target + QStringLiteral("достижима за ") +
                    CountOf(static_cast<std::int64_t>(path_->size()) - 1, "шаг", "шага", "шагов")
              : target + QStringLiteral("недостижима");
  }
}

void ReachTool::Compute() {
  if (!shown_ || !start_) {
    reach_.reset();
    path_.reset();
    return;
  }
  const play::Location start{start_->x, start_->y};
  // Choosing a target keeps the start, so the reach is reused and only the path is looked up.
  if (!reach_ || reach_->Start() != start) {
    reach_ = std::make_shared<play::LiveReach>(context_.document.Map(), start);
  }
  ShowPath();
}

// Only the walls there are asked.
void ReachTool::FollowLocations(const std::vector<Location>& changed) {
  if (!reach_) return;
  std::vector<play::Location> at;
  at.reserve(changed.size());
  for (const Location& location : changed) at.push_back({location.x, location.y});
  reach_->Update(context_.document.Map(), std::move(at));
  ShowMended();
}

void ReachTool::FollowMap() {
  if (!reach_) return;
  reach_->Update(context_.document.Map());
  ShowMended();
}

// The reach is the same object, mended: the view is told to paint it anew.
void ReachTool::ShowMended() {
  ShowPath();
  context_.view.Image().update();
}

void ReachTool::ShowPath() {
  // An earlier path may no longer hold after a map change, so it is dropped first; an unreachable
  // target leaves the drawn path empty.
  path_.reset();
  std::vector<Location> path;
  if (target_) {
    path_ = reach_->PathTo({target_->x, target_->y});
    if (path_) {
      for (const play::Location& at : *path_) path.push_back({at.x, at.y});
    }
  }
  context_.view.SetReach(reach_, std::move(path));
  emit Changed();
}

}  // namespace editor
