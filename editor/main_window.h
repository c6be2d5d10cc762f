#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "editor/image_control.h"
#include "editor/map_document.h"
#include "editor/objects_register.h"
#include "editor/play_mode.h"
#include "editor/recent_files.h"
#include "editor/recovery.h"
#include "editor/register_struct.h"
#include "editor/reminder.h"
#include "editor/screen_to_location.h"
#include "map/axes_system.h"
#include "map/map.h"

class QAction;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QScrollBar;
class TfrmWallParameters;
class TfrmWallParametersAdd;

enum class TEditorMode : std::uint8_t { emAdd, emDelete, emSelect, emEdit };

// The editor's main window. It owns the document (the edited map, its file
// and its history), the axes system the map is drawn through onto the map
// image, and the two registers of edit dialogs. Every control carries its
// name as objectName. Each event handler is bound to its control inside the
// exception guard; called directly, it throws. Handlers ask the user, then
// hand the change to the document as a command.
class TfrmZorvanMapEditor : public QMainWindow {
  Q_OBJECT

 public:
  // Start-up, the reminder rule first (with the given date and draw).
  explicit TfrmZorvanMapEditor(const editor::ReminderClock& reminder_clock,
                               QWidget* parent = nullptr);
  ~TfrmZorvanMapEditor() override;

  TZRMap& Map() const { return document_->Map(); }
  editor::MapDocument& Document() const { return *document_; }
  TZRAxesSystem& AxesSystem() const { return *axes_system_; }
  // The entry of the class being added in add mode; nullptr in other modes.
  TZRMRegisterStruct* CurrentStruct() const { return current_struct_; }
  std::int32_t MouseX() const { return mouse_x_; }
  std::int32_t MouseY() const { return mouse_y_; }
  TZRMObjectsRegister& EditRegister() const { return *edit_register_; }
  TZRMObjectsRegister& AddRegister() const { return *add_register_; }
  TEditorMode Mode() const { return mode_; }
  std::int32_t ProgramVersion() const { return program_version_; }
  // The location the keyboard acts on.
  editor::Location KeyboardCursor() const { return keyboard_cursor_; }
  // The view's zoom: map pixels are shown 2^ZoomLevel() times larger.
  int ZoomLevel() const { return zoom_level_; }
  // Whether the next drag in add mode draws a room.

  void imMapMouseMove(int x, int y);
  void imMapClick();
  void mnAddWallClick();
  void mnAddRoomClick();
  void mnDeleteObjectClick();
  void mnEditClick();
  void mnNewClick();
  void mnOpenClick();
  void mnSaveClick();
  void mnSaveAsClick();
  void mnExitClick();
  void ScrollBarHorChange();
  void ScrollBarVertChange();
  void itMapOptionsClick();
  void itAboutClick();
  void itGridClick();
  void itZoomInClick();
  void itZoomOutClick();
  void itZoomResetClick();
  void itPlayClick();
  void itReachClick();
  // Play mode and its unit, for tests that step it frame by frame.
  editor::PlayMode& Play() { return play_mode_; }
  // The reach overlay's start and what it shows; nullptr when off.
  const play::Reach* ShownReach() const { return reach_.get(); }
  // Zoom by `steps` levels (clamped to 1/8..8) keeping the map point under
  // picture pixel (x, y) where it is.
  void ZoomAround(int steps, int x, int y);
  // Leaves a drag if one is going on, else the mode.
  void LeaveModeOrDrag();

  // Each sets the pointer over the map image, the mode label and the mode.
  void SetAddMode(TZRMRegisterStruct& entry);
  void SetDeleteMode();
  void SetEditMode();
  void SetSelectMode();

  // The action of a click on location (x, y) in add, delete and edit mode;
  // each ends in select mode unless the click asked to keep the mode.
  void AddAt(std::int32_t x, std::int32_t y);
  void DeleteAt(std::int32_t x, std::int32_t y);
  void EditAt(std::int32_t x, std::int32_t y);

  // Reads the file into a new map, which replaces the open one only when the
  // whole record was read and can be shown; otherwise the error names the
  // file and the open map, its limits, location size and axes stay as they
  // were. Does not ask about unsaved changes.
  void LoadMap(const QString& file_name);
  // Replaces the file whole or not at all; the file becomes the map's file.
  void SaveMap(const QString& file_name);
  // Opens the file after asking about unsaved changes, as the menu, a recent
  // file, a dropped file and the command line do.
  void OpenFile(const QString& file_name);
  // Asks about unsaved changes and saves them when the user wants that;
  // answers whether the caller may go on (false: Cancel, or a failed save).
  bool MaybeSave();
  // What the program does once the window is on the screen: offers the map a
  // crash left behind, then opens the first of the files named on the command
  // line.
  void StartWith(const QStringList& files);
  // Offers the map a crash left behind, if there is one.
  void OfferRecovery();
  // Writes the map for recovery after a crash, when it has unsaved changes.
  void WriteRecovery();
  void ResetScrollBars();
  void ShowOrigin();
  QString GetVersionText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void FormCreate(const editor::ReminderClock& reminder_clock);
  void FormDestroy();
  void SetMode(TEditorMode mode, const QString& text, Qt::CursorShape pointer,
               bool adds_room = false);
  // A click, or Enter on the keyboard cursor: the current mode's action at
  // the location; `keep_mode` stays in the mode afterwards.
  void ActAt(editor::Location at, bool keep_mode);
  // Ends an action: select mode, unless the action was asked to keep its mode.
  void EndAction();
  void MoveKeyboardCursor(int dx, int dy);
  // The view: the layers around the map's picture and the status bar.
  void ShowLayers();
  void ShowStatus();
  std::optional<editor::Location> LocationAt(int x, int y) const;
  // The picture grew or shrank (or its scale changed): the map keeps its
  // point at the picture's bottom left corner.
  void ViewResized(int old_width, int old_height);
  // Sets the axes' scales for the zoom and the display's scale, keeping the
  // map point at picture pixel (x, y) where it is; false when the origin
  // would leave the 32-bit range.
  bool Rescale(int zoom_level, int x, int y);
  void Pan(int dx, int dy);
  void WheelTurned(double steps, Qt::KeyboardModifiers modifiers, int x, int y);
  // The bars follow an origin moved by a pan or a zoom, without moving it.
  void FollowWithScrollBars();
  void DragPressed(int x, int y);
  void DragReleased(int x, int y);
  // A room's border walls, each with its outer sides.
  std::vector<std::pair<editor::Location, TZRSides>> RoomWalls(
      const editor::LocationRect& room) const;
  void AddRoom(const editor::LocationRect& room);
  void DeleteInRect(const editor::LocationRect& area);
  // Play mode: a copy of the map shown in the edited one's place.
  void StartPlay();
  void EndPlay();
  void PlayMoved();
  // The view scrolls when the unit comes within two locations of its edge.
  void FollowUnit();
  // A click while the reach overlay is on: a start, then a target.
  void ReachClick(editor::Location at);
  void ComputeReach();
  // The map of the file, ready to be shown; nullptr when the user cancelled.
  std::unique_ptr<TZRMap> ReadForEditing(const QString& file_name);
  // Shows the map in place of the open one, with no history.
  void PutInPlace(std::unique_ptr<TZRMap> map, const QString& file_name);
  // Runs `write` with the map's axes in logical pixels, as files keep them.
  void WithFileAxes(const std::function<void()>& write);
  // A new empty map with the start-up settings.
  std::unique_ptr<TZRMap> StartUpMap();
  void ShowTitle();
  void ShowRecentFiles();
  void OpenRecent(const QString& file_name);
  void Remember(const QString& file_name);

  editor::ImageControl* imMap_ = nullptr;
  QLabel* lbCoord_ = nullptr;
  QLabel* lbMode_ = nullptr;
  QLabel* lbStatusLocation_ = nullptr;
  QLabel* lbStatusObjects_ = nullptr;
  QLabel* lbStatusCount_ = nullptr;
  QLabel* lbStatusHint_ = nullptr;
  QAction* itGrid_ = nullptr;
  QAction* itReach_ = nullptr;
  QDoubleSpinBox* seSpeed_ = nullptr;
  QScrollBar* ScrollBarHor_ = nullptr;
  QScrollBar* ScrollBarVert_ = nullptr;
  QMenu* mnRecent_ = nullptr;

  std::unique_ptr<TZRAxesSystem> axes_system_;
  std::unique_ptr<editor::MapDocument> document_;
  TZRMRegisterStruct* current_struct_ = nullptr;
  std::int32_t mouse_x_ = 0;
  std::int32_t mouse_y_ = 0;
  bool keep_mode_ = false;
  editor::Location keyboard_cursor_{0, 0};
  // The keyboard's outline shows once the arrow keys have been used.
  bool keyboard_used_ = false;
  std::optional<editor::Location> hover_;
  bool adds_room_ = false;
  int zoom_level_ = 0;
  std::optional<editor::LocationRect> drag_;
  // A drag that ended as a room or a rectangle serves the release; the click
  // that comes with it does nothing.
  bool drag_served_ = false;
  // The sides last confirmed in the add dialog, shown where a click would add.
  TZRSides last_add_sides_;
  editor::PlayMode play_mode_;
  // Play mode's view: it follows the unit while the map's own axes stay.
  TZRAxesSystem play_axes_;
  std::shared_ptr<const play::Reach> reach_;
  std::optional<editor::Location> reach_start_;
  std::optional<editor::Location> reach_target_;
  // The wall's dialogs serve every edit and add; the registers refer to them.
  std::unique_ptr<TfrmWallParameters> wall_parameters_;
  std::unique_ptr<TfrmWallParametersAdd> wall_parameters_add_;
  std::unique_ptr<TZRMObjectsRegister> edit_register_;
  std::unique_ptr<TZRMObjectsRegister> add_register_;
  TEditorMode mode_ = TEditorMode::emSelect;
  std::int32_t program_version_ = 0;
  editor::RecentFiles recent_files_;
  editor::Recovery recovery_;
  QTimer recovery_timer_;
};
