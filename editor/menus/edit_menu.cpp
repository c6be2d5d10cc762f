/*
 * Fills the edit menu from two sources. Undo and redo are actions made by the document's undo
 * stack, which carries them out itself; the other items are bound through MenuBinding::Change and
 * call SelectionCommands. Items that act on a selection are collected while the menu is built and
 * then follow Selection::Changed, so they are enabled only while something is selected.
 */
#include "editor/menus/edit_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>
#include <functional>
#include <utility>

#include "editor/document/map_document.h"
#include "editor/document/selection.h"
#include "editor/document/selection_commands.h"
#include "editor/exception_guard.h"
#include "editor/menus/menu_binding.h"
#include "editor/named.h"

namespace editor {
namespace {

void AddSelectionCommands(QMenu& menu, const MenuBinding& bind, Selection& selection,
                          SelectionCommands& commands) {
  QList<QAction*> on_selection;
  // Ties a command to the selection by default; one that must work with nothing selected has to
  // pass false as its last argument.
  auto add = [&](const char* text, const char* name, std::function<void()> handler,
                 const QList<QKeySequence>& keys, bool needs_selection = true) {
    QAction* action =
        bind.Change(menu.addAction(QString::fromUtf8(text)), name, std::move(handler), keys);
    if (needs_selection) on_selection.append(action);
  };
  menu.addSeparator();
  add(
      "Вы&резать", "mnCut", [&commands] { commands.Cut(); },
      QKeySequence::keyBindings(QKeySequence::Cut));
  add(
      "&Копировать", "mnCopy", [&commands] { commands.Copy(); },
      QKeySequence::keyBindings(QKeySequence::Copy));
  add(
      "Вст&авить", "mnPaste", [&commands] { commands.Paste(); },
      QKeySequence::keyBindings(QKeySequence::Paste), false);
  add("&Дублировать", "mnDuplicate", [&commands] { commands.Duplicate(); },
      {QKeySequence(Qt::CTRL | Qt::Key_D)});
  menu.addSeparator();
  add(
      "Выделить &всё", "mnSelectAll", [&commands] { commands.SelectAll(); },
      QKeySequence::keyBindings(QKeySequence::SelectAll), false);
  menu.addSeparator();
  // X, Y and Z without a modifier are different key sequences from Ctrl+Y and Ctrl+Z, so they do
  // not clash with redo and undo.
  add("Отразить по &горизонтали", "mnMirrorX",
      [&commands] { commands.Transform(Transform::kMirrorX); }, {QKeySequence(Qt::Key_X)});
  add("Отразить по &вертикали", "mnMirrorY",
      [&commands] { commands.Transform(Transform::kMirrorY); }, {QKeySequence(Qt::Key_Y)});
  add("Повернуть на &90°", "mnRotate", [&commands] { commands.Transform(Transform::kRotate); },
      {QKeySequence(Qt::Key_Z)});
  // The list is captured by value because this function's locals are gone when the signal arrives.
  // The selection is captured by reference, which holds because the connection ends with its
  // sender.
  auto follow = [&selection, on_selection] {
    for (QAction* action : on_selection) action->setEnabled(!selection.Empty());
  };
  QObject::connect(&selection, &Selection::Changed, &menu, follow);
  // Changed reports later changes only, so the starting state is set here; otherwise the items
  // would be enabled over an empty selection.
  follow();
}

}  // namespace

void AddEditMenu(QMenuBar& bar, const MenuBinding& bind, MapDocument& document,
                 Selection& selection, SelectionCommands& commands) {
  QMenu* mnEditMenu = Named("mnEditMenu", bar.addMenu(QStringLiteral("&Правка")));
  QUndoStack& history = document.UndoStack();
  QAction* undo =
      Named("mnUndo", history.createUndoAction(bind.window, QStringLiteral("Отменить")));
  undo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
  QAction* redo =
      Named("mnRedo", history.createRedoAction(bind.window, QStringLiteral("Повторить")));
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  mnEditMenu->addAction(undo);
  mnEditMenu->addAction(redo);
  // These two actions do not pass through bind.Change, so `before_change` is connected to them
  // here, inside the same kind of guard.
  for (QAction* step : {undo, redo}) {
    QObject::connect(
        step, &QAction::triggered, bind.window,
        [window = bind.window, before = bind.before_change] { Guarded(window, before); });
  }
  AddSelectionCommands(*mnEditMenu, bind, selection, commands);
}

}  // namespace editor
