#include "editor/document/map_document.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "editor/document/file_names.h"
#include "editor/document/touched_locations.h"
#include "zorvan-map/platform/atomic_file.h"

namespace editor {

MapDocument::MapDocument(std::unique_ptr<TZRMap> map, QObject* parent)
    : QObject(parent), map_(std::move(map)) {
  map_->SetSkipsUndrawable(true);
  connect(&undo_stack_, &QUndoStack::cleanChanged, this, &MapDocument::StateChanged);
  connect(&undo_stack_, &QUndoStack::indexChanged, this, &MapDocument::HistoryMoved);
}

void MapDocument::SetSuggestedPath(const QString& path) {
  suggested_path_ = path;
  emit StateChanged();
}

QString MapDocument::DisplayName() const {
  const QString& path = file_path_.isEmpty() ? suggested_path_ : file_path_;
  return path.isEmpty() ? QStringLiteral("Без имени") : ShownFileName(QFileInfo(path).fileName());
}

// The history refers to the old map, so it goes first.
std::unique_ptr<TZRMap> MapDocument::Replace(std::unique_ptr<TZRMap> map,
                                             const QString& file_path) {
  undo_stack_.clear();
  map_.swap(map);
  // Objects that cannot draw themselves are left out of the picture; the
  // view marks them.
  map_->SetSkipsUndrawable(true);
  file_path_ = file_path;
  suggested_path_.clear();
  emit MapChanged();
  emit StateChanged();
  return map;
}

// The history has no limit, so it keeps every step until it is cleared:
// the steps between the two indices are the ones that ran. A cleared one
// has none left, and clearing changed nothing on the map.
void MapDocument::HistoryMoved(int index) {
  const int from = std::min(told_index_, index);
  const int to = std::max(told_index_, index);
  told_index_ = index;
  if (undo_stack_.count() == 0) return;
  std::vector<Location> touched;
  for (int i = from; i < to; ++i) {
    if (!AddLocationsTouched(*undo_stack_.command(i), touched)) {
      emit MapChanged();
      return;
    }
  }
  emit LocationsChanged(touched);
}

void MapDocument::MarkModified() {
  // No point of the history is clean after this, so undoing everything still leaves the map
  // modified until a save.
  undo_stack_.resetClean();
  emit StateChanged();
}

platform::SaveResult MapDocument::Save(const QString& file_path, LongTask& task) {
  std::int64_t written = 0;
  platform::SaveResult result = platform::WriteFileAtomically(
      QFile::encodeName(file_path).toStdString(), [&](platform::Stream& stream) {
        // The size of the last file stands in for the total, which is not known before the map is
        // written.
        WatchedStream watched(stream, task, file_size_);
        map_->Serialize(watched);
        written = watched.Position();
      });
  // A failed or cancelled write throws before this point, so the path, size and modified state
  // stay as they were.
  file_size_ = written;
  file_path_ = file_path;
  suggested_path_.clear();
  undo_stack_.setClean();
  emit StateChanged();
  return result;
}

}  // namespace editor
