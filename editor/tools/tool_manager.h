#pragma once

#include <QActionGroup>
#include <QHash>
#include <QObject>

#include "editor/tools/tool.h"

class QAction;
class QWidget;

namespace editor {

class MapDocument;

// Keeps the tools and which one is active. The actions that choose tools
// are one group; exactly one tool is active, and when a tool's action ends
// the idle tool takes over again: the one a click leaves the map alone with
// ("Выбор действия"), or the one that stands in for it, such as reach.
class ToolManager : public QObject {
  Q_OBJECT

 public:
  // `window`: where errors of a tool's action are shown.
  ToolManager(MapDocument& document, Tool& idle, QWidget* window);

  Tool& Active() const { return *active_; }
  TEditorMode Mode() const { return active_->Mode(); }
  // The entry of the class the last add tool adds; nullptr since select
  // mode. Other tools leave it as it was.
  TZRMRegisterStruct* CurrentStruct() const { return current_struct_; }
  QActionGroup& Actions() { return actions_; }

  // The tool may be chosen from now on; by the action, when one is given.
  void AddTool(Tool& tool, QAction* action = nullptr);
  // Activates the tool, again if it is active already; a tool that cannot
  // start leaves the idle tool active.
  void Choose(Tool& tool);
  // The tool that is active when no other is; it must have been added.
  void SetIdle(Tool& tool);
  // Select mode: the idle tool, and the map paints anew.
  void SetSelectMode();
  // A tool's action is over: select mode, unless the action keeps its mode.
  void EndAction(bool keep_mode);

 signals:
  // Another tool is active, or the active one changed what it draws or says.
  void Changed();
  // A tool said something in passing.
  void Said(const QString& message);

 private:
  void Switch(Tool& tool);

  MapDocument& document_;
  QWidget* window_;
  Tool* idle_;
  Tool* active_;
  TZRMRegisterStruct* current_struct_ = nullptr;
  QActionGroup actions_{this};
  QHash<QAction*, Tool*> chosen_by_;
};

}  // namespace editor
