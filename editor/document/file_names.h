#pragma once

#include <QString>

namespace editor {

// A filter written as "Файлы карт|*.zrm|Все файлы|*.*" (caption and pattern
// pairs) in Qt's form "Файлы карт (*.zrm);;Все файлы (*)". "*.*" means every
// file there; Qt would read it as names with a dot only, so it becomes "*".
QString QtFileFilter(const QString& pairs);

// The name with "." and the suffix appended when its file name has no
// extension, as a save dialog does with its default extension.
QString WithDefaultSuffix(const QString& name, const QString& suffix);

}  // namespace editor
