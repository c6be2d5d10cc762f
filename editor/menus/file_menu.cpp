/*
 * Fills the file menu with items that forward to MapFiles, which does the work. Each item bound
 * here uses Change, so `before_change` runs ahead of its handler, exit included.
 */
#include "editor/menus/file_menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "editor/document/map_files.h"
#include "editor/menus/menu_binding.h"
#include "editor/named.h"

namespace editor {

void AddFileMenu(QMenuBar& bar, const MenuBinding& bind, MapFiles& files) {
  QMenu* mnFile = Named("mnFile", bar.addMenu(QStringLiteral("&Файл")));
  bind.Change(
      mnFile->addAction(QStringLiteral("&Создать")), "mnNew", [&files] { files.mnNewClick(); },
      QKeySequence::keyBindings(QKeySequence::New));
  bind.Change(
      mnFile->addAction(QStringLiteral("&Открыть")), "mnOpen", [&files] { files.mnOpenClick(); },
      QKeySequence::keyBindings(QKeySequence::Open));
  // MapFiles supplies this submenu ready made; its entries get no `before_change` from this
  // function.
  mnFile->addMenu(files.RecentMenu());
  mnFile->addSeparator();
  bind.Change(
      mnFile->addAction(QStringLiteral("Со&хранить")), "mnSave", [&files] { files.mnSaveClick(); },
      QKeySequence::keyBindings(QKeySequence::Save));
  bind.Change(mnFile->addAction(QStringLiteral("Сохранить &как…")), "mnSaveAs",
              [&files] { files.mnSaveAsClick(); },
              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  mnFile->addSeparator();
  // The pointer is copied so that the handler does not refer to `bind` later. Exit uses close(),
  // so it passes through the window's closeEvent.
  QWidget* window = bind.window;
  bind.Change(mnFile->addAction(QStringLiteral("В&ыход")), "mnExit", [window] { window->close(); },
              {QKeySequence(Qt::CTRL | Qt::Key_Q)});
}

}  // namespace editor
