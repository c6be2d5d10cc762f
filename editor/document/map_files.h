#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "editor/document/recent_files_menu.h"
#include "editor/document/recovery.h"
#include "editor/view/view_axes.h"
#include "zorvan-map/map/map.h"

class QMenu;
class QWidget;

namespace editor {

class MapDocument;
class MapView;
class ToolManager;

// The document's files: a new map, opening, saving, the question about
// unsaved changes, the recent files and the copy kept for recovery after a
// crash. The view shows what is opened, through axes of its own.
class MapFiles : public QObject {
  Q_OBJECT

 public:
  MapFiles(MapDocument& document, MapView& view, ToolManager& tools, QWidget* window);

  QMenu* RecentMenu() const { return recent_.Menu(); }
  // Runs before a map replaces the open one (play mode ends there).
  void SetBeforeReplacing(std::function<void()> before) { before_replacing_ = std::move(before); }

  // A new empty map with the start-up settings, drawn through the view.
  std::unique_ptr<TZRMap> StartUpMap();

  void mnNewClick();
  void mnOpenClick();
  // A map with a file is saved there without a question.
  void mnSaveClick();
  void mnSaveAsClick();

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
  // Once the window is on the screen: offers the map a crash left behind,
  // then opens the first of the files named on the command line.
  void StartWith(const QStringList& files);
  void OfferRecovery();
  // Writes the map for recovery after a crash, when it has unsaved changes.
  void WriteRecovery();
  // A clean exit takes the recovery copy along.
  void Closed();

 private:
  // A map read from a file and where the view will show it.
  struct Read {
    std::unique_ptr<TZRMap> map;
    ViewPlace place;
  };
  // The map of the file, ready to be shown; no map when the user cancelled.
  Read ReadForEditing(const QString& file_name);
  // Shows the map in place of the open one, with no history.
  void PutInPlace(Read read, const QString& file_name);
  // Runs `write` with the map's axes as files keep them.
  void WithFileAxes(const std::function<void()>& write);

  MapDocument& document_;
  MapView& view_;
  ToolManager& tools_;
  QWidget* window_;
  std::function<void()> before_replacing_;
  RecentFilesMenu recent_;
  Recovery recovery_;
  QTimer recovery_timer_;
};

}  // namespace editor
