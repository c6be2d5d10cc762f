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

// A file's name or path as the editor shows it: control characters, marks
// that turn the text's direction and bytes that are no UTF-8 escaped, a very
// long name cut.
QString ShownFileName(const QString& name);

// The same for a menu item's text, where "&" would mark the key.
QString MenuFileName(const QString& name);

}  // namespace editor
