#pragma once

#include <QString>

#include "map/map.h"

namespace editor {

// A copy of a map with unsaved changes, written now and then to the user's
// data folder, so that a crash loses only the last minutes. A clean exit, a
// save or a discarded map removes it; the next start offers what a crash
// left behind.
class Recovery {
 public:
  // recovery.zrm in the user's data folder.
  QString FilePath() const;
  bool Exists() const;
  // Writes the map, remembering the file it belongs to (empty: none yet).
  // Failures are FileErrors.
  void Write(const TZRMap& map, const QString& map_file) const;
  // The file the recovered map belongs to; empty when it had none.
  QString MapFile() const;
  void Remove() const;
};

}  // namespace editor
