#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>

#include "editor/objects_register.h"
#include "editor/register_struct.h"
#include "editor/reminder.h"
#include "map/axes_system.h"
#include "map/map.h"

class QLabel;
class QScrollBar;
class TfrmWallParameters;
class TfrmWallParametersAdd;

namespace editor {
class ImageControl;
}

enum class TEditorMode : std::uint8_t { emAdd, emDelete, emSelect, emEdit };

// The editor's main window. It owns the edited map, the axes system the map
// is drawn through onto the map image, and the two registers of edit dialogs.
// Every control carries its name as objectName. Each event handler is bound
// to its control inside the exception guard; called directly, it throws.
class TfrmZorvanMapEditor : public QMainWindow {
  Q_OBJECT

 public:
  // Start-up, the reminder rule first (with the given date and draw).
  explicit TfrmZorvanMapEditor(const editor::ReminderClock& reminder_clock,
                               QWidget* parent = nullptr);
  ~TfrmZorvanMapEditor() override;

  TZRMap& Map() const { return *map_; }
  TZRAxesSystem& AxesSystem() const { return *axes_system_; }
  // The entry of the class being added in add mode; nullptr in other modes.
  TZRMRegisterStruct* CurrentStruct() const { return current_struct_; }
  std::int32_t MouseX() const { return mouse_x_; }
  std::int32_t MouseY() const { return mouse_y_; }
  TZRMObjectsRegister& EditRegister() const { return *edit_register_; }
  TZRMObjectsRegister& AddRegister() const { return *add_register_; }
  TEditorMode Mode() const { return mode_; }
  std::int32_t ProgramVersion() const { return program_version_; }

  void imMapMouseMove(int x, int y);
  void imMapClick();
  void mnAddWallClick();
  void mnDeleteObjectClick();
  void mnEditClick();
  void mnOpenClick();
  void mnSaveClick();
  void ScrollBarHorChange();
  void ScrollBarVertChange();
  void itMapOptionsClick();
  void itAboutClick();

  // Each sets the pointer over the map image, the mode label and the mode.
  void SetAddMode(TZRMRegisterStruct& entry);
  void SetDeleteMode();
  void SetEditMode();
  void SetSelectMode();

  // The action of a click on location (x, y) in add, delete and edit mode;
  // each ends in select mode.
  void AddAt(std::int32_t x, std::int32_t y);
  void DeleteAt(std::int32_t x, std::int32_t y);
  void EditAt(std::int32_t x, std::int32_t y);

  // Reads the file into a new map, which replaces the open one only when the
  // whole record was read; otherwise the error names the file and the open
  // map, its limits, location size and axes stay as they were.
  void LoadMap(const QString& file_name);
  // Replaces the file whole or not at all.
  void SaveMap(const QString& file_name) const;
  void ResetScrollBars();
  void ShowOrigin();
  QString GetVersionText() const;

 private:
  void CreateControls();
  void CreateMenu();
  void FormCreate(const editor::ReminderClock& reminder_clock);
  void FormDestroy();
  void SetMode(TEditorMode mode, const QString& text, Qt::CursorShape pointer);

  editor::ImageControl* imMap_ = nullptr;
  QLabel* lbCoord_ = nullptr;
  QLabel* lbMode_ = nullptr;
  QScrollBar* ScrollBarHor_ = nullptr;
  QScrollBar* ScrollBarVert_ = nullptr;

  std::unique_ptr<TZRMap> map_;
  std::unique_ptr<TZRAxesSystem> axes_system_;
  TZRMRegisterStruct* current_struct_ = nullptr;
  std::int32_t mouse_x_ = 0;
  std::int32_t mouse_y_ = 0;
  // The wall's dialogs serve every edit and add; the registers refer to them.
  std::unique_ptr<TfrmWallParameters> wall_parameters_;
  std::unique_ptr<TfrmWallParametersAdd> wall_parameters_add_;
  std::unique_ptr<TZRMObjectsRegister> edit_register_;
  std::unique_ptr<TZRMObjectsRegister> add_register_;
  TEditorMode mode_ = TEditorMode::emSelect;
  std::int32_t program_version_ = 0;
};
