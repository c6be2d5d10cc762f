#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <vector>

#include "editor/document/long_task.h"
#include "editor/view/screen_to_location.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/save_result.h"

namespace editor {

// The map being edited, the file it belongs to and its history. Every change
// to the map is a command pushed on the undo stack; the stack's clean state is
// the state last saved or opened.
class MapDocument : public QObject {
  Q_OBJECT

 public:
  explicit MapDocument(std::unique_ptr<TZRMap> map, QObject* parent = nullptr);

  TZRMap& Map() const { return *map_; }
  QUndoStack& UndoStack() { return undo_stack_; }
  // The map's file; empty for a map never saved or opened.
  const QString& FilePath() const { return file_path_; }
  bool IsModified() const { return !undo_stack_.isClean(); }
  // A name offered when the map is first saved: the file a recovered map
  // belongs to, remembered but not trusted; empty when none.
  const QString& SuggestedPath() const { return suggested_path_; }
  void SetSuggestedPath(const QString& path);
  // The name the user knows the map by: its file's name, the suggested
  // one's, or "Без имени".
  QString DisplayName() const;

  // Puts the map in place of the open one, with the file it belongs to (empty
  // for a new map) and no history; answers the map it replaced.
  std::unique_ptr<TZRMap> Replace(std::unique_ptr<TZRMap> map, const QString& file_path);
  // The map counts as changed since it was saved, as a map restored after a
  // crash does.
  void MarkModified();
  // Writes the map to the file, which becomes its file, and counts it saved;
  // answers how the file was written. Failures are FileErrors.
  platform::SaveResult Save(const QString& file_path, LongTask& task);
  // The size of the map's file when it was last read or written.
  void SetFileSize(std::int64_t size) { file_size_ = size; }

 signals:
  // The file, the modified state or the map itself changed.
  void StateChanged();
  // Steps of the history were done or undone that changed only what stands
  // on these locations, each named once or more.
  void LocationsChanged(const std::vector<Location>& locations);
  // The map changed in a way no locations tell: its options, or another
  // map in its place.
  void MapChanged();

 private:
  // The steps between the index the history had and the one it has now
  // were done or undone.
  void HistoryMoved(int index);

  std::unique_ptr<TZRMap> map_;
  QString file_path_;
  QString suggested_path_;
  std::int64_t file_size_ = 0;
  QUndoStack undo_stack_;
  int told_index_ = 0;
};

}  // namespace editor
