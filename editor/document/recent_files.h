#pragma once

#include <QString>
#include <QStringList>

namespace editor {

// The files opened or saved last, newest first, kept in the settings.
class RecentFiles {
 public:
  static constexpr int kKept = 10;

  QStringList Files() const;
  // Puts the file first, once.
  void Add(const QString& file_name);
  void Remove(const QString& file_name);

 private:
  void Store(const QStringList& files);
};

}  // namespace editor
