/*
 * Turns file filters and file names into the forms that Qt's dialogs, menus and labels need.
 */
#include "editor/document/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "zorvan-map/platform/printable_text.h"

namespace editor {

QString QtFileFilter(const QString& pairs) {
  const QStringList parts = pairs.split(u'|');
  QStringList filters;
  // Steps by caption and pattern pairs; a last caption without a pattern is dropped, so "A|*.a|B"
  // gives "A (*.a)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(u';');
    for (QString& pattern : patterns) {
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    filters.append(parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')');
  }
  return filters.join(QStringLiteral(";;"));
}

QString WithDefaultSuffix(const QString& name, const QString& suffix) {
  // Looks at the last path component alone: "dir.d/map" gets the suffix, "map.old" does not.
  if (suffix.isEmpty() || QFileInfo(name).fileName().contains(u'.')) return name;
  return name + u'.' + suffix;
}

QString ShownFileName(const QString& name) {
  return QString::fromStdString(platform::PrintableText(QFile::encodeName(name).toStdString()));
}

QString MenuFileName(const QString& name) {
  // Doubled after the name is cut, so the cut cannot split a pair.
  return ShownFileName(name).replace(u'&', QStringLiteral("&&"));
}

}  // namespace editor
