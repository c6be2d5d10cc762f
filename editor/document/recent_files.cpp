/*
 * Keeps the list in the settings alone: each call reads it afresh, and a change writes it back
 * whole.
 */
#include "editor/document/recent_files.h"

#include <QFileInfo>

#include "editor/settings.h"

namespace editor {
namespace {

const QString kKey = QStringLiteral("recentFiles");

}  // namespace

QStringList RecentFiles::Files() const {
  QStringList files = OpenSettings()->value(kKey).toStringList();
  // Empty entries go before the cut to kKept, so they take no place from real ones.
  files.removeAll(QString());
  if (files.size() > kKept) files.resize(kKept);
  return files;
}

void RecentFiles::Add(const QString& file_name) {
  // Made absolute so that a relative and a full name of one file give one entry.
  const QString path = QFileInfo(file_name).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(path);
  files.prepend(path);
  Store(files);
}

void RecentFiles::Remove(const QString& file_name) {
  QStringList files = Files();
  files.removeAll(file_name);
  Store(files);
}

void RecentFiles::Store(const QStringList& files) {
  OpenSettings()->setValue(kKey, files.mid(0, kKept));
}

}  // namespace editor
