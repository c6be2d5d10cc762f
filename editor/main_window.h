#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>

#include "editor/dialogs/reminder.h"
#include "editor/document/map_document.h"
#include "editor/tools/tool.h"
#include "editor/tools/tool_context.h"
#include "zorvan-map/map/map.h"

namespace editor {
class HeaderLabels;
class MapFiles;
class MapView;
class ObjectRegisters;
class PlayMode;
class PlayTool;
class PropertiesDock;
class ReachTool;
class SelectTool;
class Selection;
class SelectionCommands;
class StatusLine;
class ToolManager;
}  // namespace editor

// The editor's main window. It makes the actions and menus, owns the
// document (the edited map, its file and its history), the view that shows
// it, the tools that act on it and the registers of edit dialogs, and wires
// them. Every control carries its name as objectName; every handler runs
// inside the exception guard.
class TfrmZorvanMapEditor : public QMainWindow {
  Q_OBJECT

 public:
  // Start-up, the reminder rule first (with the given date and draw).
  explicit TfrmZorvanMapEditor(const editor::ReminderClock& reminder_clock,
                               QWidget* parent = nullptr);
  ~TfrmZorvanMapEditor() override;

  TZRMap& Map() const { return document_->Map(); }
  editor::MapDocument& Document() const { return *document_; }
  editor::MapView& View() const { return *view_; }
  editor::ToolManager& Tools() const { return *tools_; }
  editor::Selection& Selected() const { return *selection_; }
  editor::MapFiles& Files() const { return *files_; }
  editor::ObjectRegisters& Registers() const { return *registers_; }
  editor::PlayMode& Play() const;
  // The reach overlay's start and what it shows; nullptr when off.
  const play::LiveReach* ShownReach() const;
  std::int32_t ProgramVersion() const { return program_version_; }
  QString GetVersionText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void FormCreate(const editor::ReminderClock& reminder_clock);
  // The axes system goes first; the map then frees its objects.
  void FormDestroy();
  void itAboutClick();
  void ShowTitle();
  void ShowStatus();

  std::unique_ptr<editor::MapDocument> document_;
  std::unique_ptr<editor::Selection> selection_;
  editor::MapView* view_ = nullptr;
  std::unique_ptr<editor::ObjectRegisters> registers_;
  editor::ToolManager* tools_ = nullptr;
  std::unique_ptr<editor::ToolContext> context_;
  editor::SelectTool* select_ = nullptr;
  editor::SelectionCommands* selection_commands_ = nullptr;
  editor::PropertiesDock* properties_ = nullptr;
  editor::PlayTool* play_ = nullptr;
  editor::ReachTool* reach_ = nullptr;
  editor::MapFiles* files_ = nullptr;
  std::unique_ptr<editor::StatusLine> status_;
  editor::HeaderLabels* labels_ = nullptr;
  std::int32_t program_version_ = 0;
};
