#include "editor/document/recovery.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "editor/settings.h"
#include "map/map_file.h"

namespace editor {
namespace {

const QString kMapFileKey = QStringLiteral("recovery/mapFile");

}  // namespace

QString Recovery::FilePath() const {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("recovery.zrm"));
}

bool Recovery::Exists() const {
  return QFile::exists(FilePath());
}

void Recovery::Write(const TZRMap& map, const QString& map_file) const {
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  WriteMapFile(map, QFile::encodeName(FilePath()).toStdString());
  OpenSettings()->setValue(kMapFileKey, map_file);
}

QString Recovery::MapFile() const {
  return OpenSettings()->value(kMapFileKey).toString();
}

void Recovery::Remove() const {
  QFile::remove(FilePath());
  OpenSettings()->remove(kMapFileKey);
}

}  // namespace editor
