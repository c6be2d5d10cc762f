/*
 * Builds the menu of recent files and passes a chosen one to the `open` callback. The list lives
 * in the settings behind `files_`; the menu is emptied and rebuilt from it at construction, before
 * it shows and after each change made here. Handlers run inside Guarded, because exceptions must
 * not cross Qt's event loop.
 */
#include "editor/document/recent_files_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "editor/dialogs/dialogs.h"
#include "editor/document/file_names.h"
#include "editor/exception_guard.h"
#include "editor/named.h"

namespace editor {

RecentFilesMenu::RecentFilesMenu(QWidget* window, std::function<void(const QString&)> open)
    : QObject(window),
      window_(window),
      menu_(Named("mnRecent", new QMenu(QStringLiteral("&Недавние файлы"), window))),
      open_(std::move(open)) {
  connect(menu_, &QMenu::aboutToShow, this, [this] { Guarded(window_, [this] { Fill(); }); });
  Fill();
}

void RecentFilesMenu::Remember(const QString& file_name) {
  files_.Add(file_name);
  Fill();
}

void RecentFilesMenu::Fill() {
  menu_->clear();
  const QStringList files = files_.Files();
  for (int i = 0; i < files.size(); ++i) {
    const QString& file = files[i];
    QAction* item = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(MenuFileName(file)));
    item->setObjectName(QStringLiteral("mnRecent%1").arg(i + 1));
    // The name is captured by value, since `files` is gone when the item is triggered; the inner
    // lambda takes it by reference.
    connect(item, &QAction::triggered, this,
            [this, file] { Guarded(window_, [this, &file] { OpenRecent(file); }); });
  }
  menu_->setEnabled(!files.isEmpty());
}

void RecentFilesMenu::OpenRecent(const QString& file_name) {
  if (!QFileInfo::exists(file_name)) {
    // The entry goes and the menu is rebuilt before the warning, so the list is already right
    // while the box is open.
    files_.Remove(file_name);
    Fill();
    CurrentDialogs().Warning(window_, QStringLiteral("Файл «") + ShownFileName(file_name) +
                                          QStringLiteral("» не найден. Он убран из списка "
                                                         "недавних файлов."));
    return;
  }
  open_(file_name);
}

}  // namespace editor
