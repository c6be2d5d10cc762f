#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "editor/document/recent_files.h"

class QMenu;
class QWidget;

namespace editor {

// "Недавние файлы": the files opened or saved last, newest first; choosing
// one opens it, and one that is gone is taken off the list with a word.
class RecentFilesMenu : public QObject {
  Q_OBJECT

 public:
  // `open` opens a chosen file; `window` is where warnings and errors show.
  RecentFilesMenu(QWidget* window, std::function<void(const QString&)> open);

  QMenu* Menu() const { return menu_; }
  // Puts the file first on the list.
  void Remember(const QString& file_name);

 private:
  void Fill();
  void OpenRecent(const QString& file_name);

  QWidget* window_;
  QMenu* menu_;
  std::function<void(const QString&)> open_;
  RecentFiles files_;
};

}  // namespace editor
