/*
 * Switches between tools and passes on what they announce. Choose and SetSelectMode first
 * deactivate the active tool, then go through Switch, which announces the change. Tools call
 * EndAction when their work is done.
 */
#include "editor/tools/tool_manager.h"

#include <QAction>
#include <QWidget>

#include "editor/document/map_document.h"
#include "editor/exception_guard.h"

namespace editor {

ToolManager::ToolManager(MapDocument& document, Tool& idle, QWidget* window)
    : QObject(window), document_(document), window_(window), idle_(&idle), active_(&idle) {
  // The menus show no check marks: the mode label says which tool is active.
  actions_.setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
  connect(&actions_, &QActionGroup::triggered, this, [this](QAction* action) {
    Guarded(window_, [&] { Choose(*chosen_by_.value(action)); });
  });
  AddTool(idle);
}

void ToolManager::AddTool(Tool& tool, QAction* action) {
  if (action != nullptr) {
    actions_.addAction(action);
    chosen_by_.insert(action, &tool);
  }
  connect(&tool, &Tool::Changed, this, [this, &tool] {
    // A tool that is not active may still change; that is not passed on.
    if (active_ == &tool) emit Changed();
  });
  connect(&tool, &Tool::Said, this, &ToolManager::Said);
}

void ToolManager::Choose(Tool& tool) {
  active_->Deactivate();
  // The idle tool takes over before Activate is tried, so a refusal needs no undoing.
  Switch(*idle_);
  if (&tool == idle_ || !tool.Activate()) return;
  Switch(tool);
}

void ToolManager::SetIdle(Tool& tool) {
  idle_ = &tool;
}

void ToolManager::SetSelectMode() {
  active_->Deactivate();
  // Cleared before Switch, which sets it again only for a tool that has an entry.
  current_struct_ = nullptr;
  Switch(*idle_);
  idle_->Activate();
  document_.Map().Redraw();
}

void ToolManager::EndAction(bool keep_mode) {
  if (!keep_mode) SetSelectMode();
}

void ToolManager::Switch(Tool& tool) {
  active_ = &tool;
  if (tool.Entry() != nullptr) current_struct_ = tool.Entry();
  emit Changed();
}

}  // namespace editor
