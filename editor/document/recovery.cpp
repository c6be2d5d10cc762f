/*
 * Keeps this editor's recovery copy as three things that belong together: the map file, a lock
 * file beside it and a settings entry naming the map it came from. The first Write picks a new
 * name and takes its lock, and later ones reuse both until Remove clears them. A copy left by
 * another editor goes through Claim first, because Discard and Adopt rely on the lock it returns.
 */
#include "editor/document/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include "editor/settings.h"
#include "zorvan-map/platform/atomic_file.h"

namespace editor {
namespace {

// Older editors kept one copy, remembering its file under one key.
const QString kOldCopy = QStringLiteral("recovery.zrm");
const QString kOldMapFileKey = QStringLiteral("recovery/mapFile");

QString Folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString LockPath(const QString& copy) {
  return copy + QStringLiteral(".lock");
}

// A copy named recovery-1.zrm gets the key recovery/recovery-1.zrm; only the old name keeps its
// old key.
QString MapFileKey(const QString& copy) {
  const QString name = QFileInfo(copy).fileName();
  return name == kOldCopy ? kOldMapFileKey : QStringLiteral("recovery/") + name;
}

// A lock held for as long as it lives; a lock whose editor died is stale and
// taken over.
std::unique_ptr<QLockFile> Locked(const QString& copy) {
  auto lock = std::make_unique<QLockFile>(LockPath(copy));
  // Zero turns off expiry by age, so a lock held for hours by a running editor still counts.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

void RemoveCopy(const QString& copy) {
  QFile::remove(copy);
  OpenSettings()->remove(MapFileKey(copy));
}

}  // namespace

QStringList Recovery::Copies() {
  const QDir folder(Folder());
  // The pattern finds the old recovery.zrm and the newer names alike, but not lock files, which
  // end in .lock.
  QStringList copies;
  for (const QString& name :
       folder.entryList({QStringLiteral("recovery*.zrm")}, QDir::Files | QDir::NoSymLinks)) {
    copies.append(folder.filePath(name));
  }
  return copies;
}

Recovery::Orphan Recovery::Claim(const QString& copy) {
  return {copy, Locked(copy)};
}

void Recovery::Discard(Orphan orphan) {
  if (orphan.lock) RemoveCopy(orphan.path);
}

QString Recovery::MapFileOf(const QString& copy) {
  return OpenSettings()->value(MapFileKey(copy)).toString();
}

void Recovery::Write(const TZRMap& map, const QString& map_file) {
  if (path_.isEmpty()) {
    QDir().mkpath(Folder());
    const QString copy = QDir(Folder()).filePath(
        QStringLiteral("recovery-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
        QStringLiteral(".zrm"));
    // The members are set only once the lock is held, so after a failure the next Write starts
    // again with another name.
    std::unique_ptr<QLockFile> lock = Locked(copy);
    if (!lock) {
      throw platform::FileError::CannotCreate(QFile::encodeName(LockPath(copy)).toStdString(),
                                              "It is locked");
    }
    path_ = copy;
    lock_ = std::move(lock);
  }
  platform::WriteFileAtomically(
      QFile::encodeName(path_).toStdString(),
      [&map](platform::Stream& stream) { map.Serialize(stream); }, platform::Links::kRefuse);
  OpenSettings()->setValue(MapFileKey(path_), map_file);
}

void Recovery::Adopt(Orphan orphan) {
  // The own copy goes first, while path_ still names it.
  Remove();
  path_ = orphan.path;
  lock_ = std::move(orphan.lock);
}

void Recovery::Remove() {
  if (path_.isEmpty()) return;
  // The lock is released after the deletion, so no other editor can claim a copy that is half
  // removed.
  RemoveCopy(path_);
  lock_.reset();
  path_.clear();
}

}  // namespace editor
