#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "zorvan-map/map/map.h"

namespace editor {

// The copy of a map with unsaved changes that this editor writes now and
// then to the user's data folder, so that a crash loses only the last
// minutes. Every running editor keeps a copy of its own, held by a lock file
// for as long as it runs; a clean exit, a save or a discarded map removes it.
// At the next start the copies whose editor died (their lock is stale) are
// offered back; a copy another running editor holds is never touched.
class Recovery {
 public:
  // A copy whose editor is gone, locked by this editor while it decides.
  struct Orphan {
    QString path;
    std::unique_ptr<QLockFile> lock;
  };

  // The recovery copies in the user's data folder, whoever holds them: plain
  // files only, never a link, pipe or device.
  static QStringList Copies();
  // The copy locked for this editor, or no lock when a running editor holds it.
  static Orphan Claim(const QString& copy);
  // Removes a claimed copy and what is remembered of it.
  static void Discard(Orphan orphan);
  // The file the map of the copy belongs to, as remembered; empty when none.
  // A name only: the file may be anything by now.
  static QString MapFileOf(const QString& copy);

  // This editor's copy; empty until it was first written.
  const QString& FilePath() const { return path_; }
  // Writes the map, remembering the file it belongs to (empty: none yet).
  // The copy is never written through a symbolic link; failures are
  // FileErrors.
  void Write(const TZRMap& map, const QString& map_file);
  // The claimed copy becomes this editor's own.
  void Adopt(Orphan orphan);
  void Remove();

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace editor
