/*
 * Fills the view menu and brings the view, the properties dock and play mode to their remembered
 * state. Remembered items read their setting when made and write it when the user toggles them;
 * the caller then applies the value once, since restoring a check mark runs no handler. Play and
 * reach work through the tool manager, which switches the active or the idle tool.
 */
#include "editor/menus/view_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "editor/menus/menu_binding.h"
#include "editor/named.h"
#include "editor/settings.h"
#include "editor/tools/play_mode.h"
#include "editor/tools/play_tool.h"
#include "editor/tools/reach_tool.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/map_view.h"
#include "editor/view/properties_dock.h"

namespace editor {
namespace {

// A checkable item whose state is kept under `key`, `shown` by default. A
// toggle is stored before the handlers bound to the item later run.
QAction* Remembered(QMenu& menu, const QString& text, const QString& key, bool shown) {
  QAction* item = menu.addAction(text);
  item->setCheckable(true);
  item->setChecked(OpenSettings()->value(key, shown).toBool());
  // Qt emits triggered for a user's action but not for setChecked, so restoring the state above
  // writes nothing back.
  QObject::connect(item, &QAction::triggered, &menu,
                   [key](bool checked) { OpenSettings()->setValue(key, checked); });
  return item;
}

// The dock starts hidden, so that the map has the window's width, until the
// user shows it; it is remembered.
void AddPropertiesItem(QMenu& menu, PropertiesDock& properties) {
  QAction* itProperties = Named("itProperties", properties.toggleViewAction());
  itProperties->setText(QStringLiteral("Сво&йства"));
  menu.addAction(itProperties);
  const QString key = QStringLiteral("view/properties");
  const bool shown = OpenSettings()->value(key, false).toBool();
  properties.setVisible(shown);
  // Qt updates this check from the dock's show and hide events, which may come later than this, so
  // it is set directly.
  itProperties->setChecked(shown);
  QObject::connect(itProperties, &QAction::triggered, &menu,
                   [key](bool now_shown) { OpenSettings()->setValue(key, now_shown); });
  // Closing the dock is not a trigger of the item, so it needs its own write; otherwise the next
  // start would show the dock again.
  QObject::connect(&properties, &PropertiesDock::Closed, &menu, [itProperties, key] {
    itProperties->setChecked(false);
    OpenSettings()->setValue(key, false);
  });
}

}  // namespace

void AddViewMenu(QMenuBar& bar, const MenuBinding& bind, MapView& view, PropertiesDock& properties,
                 ToolManager& tools, Tool& select, PlayTool& play, ReachTool& reach) {
  QMenu* mnView = Named("mnView", bar.addMenu(QStringLiteral("&Вид")));
  QAction* itGrid =
      Remembered(*mnView, QStringLiteral("&Сетка"), QStringLiteral("view/grid"), true);
  // Qt changes the check before it emits triggered, so the handler reads the new state.
  bind.Look(itGrid, "itGrid", [itGrid, &view] { view.SetGridShown(itGrid->isChecked()); },
            {QKeySequence(Qt::CTRL | Qt::Key_G)});
  view.SetGridShown(itGrid->isChecked());
  AddPropertiesItem(*mnView, properties);
  mnView->addSeparator();
  // Ctrl+= is added because on many keyboards plus is Shift with that key; zooming in then works
  // without Shift.
  bind.Change(
      mnView->addAction(QStringLiteral("&Увеличить")), "itZoomIn",
      [&view] { view.Navigation().ZoomBy(1); },
      QKeySequence::keyBindings(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal));
  bind.Change(
      mnView->addAction(QStringLiteral("У&меньшить")), "itZoomOut",
      [&view] { view.Navigation().ZoomBy(-1); }, QKeySequence::keyBindings(QKeySequence::ZoomOut));
  // Steps back by the current level: at level 3 this is ZoomBy(-3), at level -2 it is ZoomBy(2).
  bind.Change(mnView->addAction(QStringLiteral("&Исходный масштаб")), "itZoomReset",
              [&view] { view.Navigation().ZoomBy(-view.Navigation().Axes().ZoomLevel()); },
              {QKeySequence(Qt::CTRL | Qt::Key_0)});
  bind.Change(mnView->addAction(QStringLiteral("&Вся карта")), "itWholeMap",
              [&view] { view.Navigation().ShowWholeMap(); }, {QKeySequence(Qt::CTRL | Qt::Key_9)});
  mnView->addSeparator();
  // This must be Look: with Change, `before_change` would end play mode first, Active() would then
  // be false, and F5 would start play again instead of ending it.
  bind.Look(mnView->addAction(QStringLiteral("&Проверка карты")), "itPlay",
            [&play, &tools] {
              if (play.Playing().Active()) {
                play.End();
              } else {
                tools.Choose(play);
              }
            },
            {QKeySequence(Qt::Key_F5)});
  QAction* itLibraryRules = Remembered(*mnView, QStringLiteral("Правила &библиотеки при проверке"),
                                       QStringLiteral("play/libraryRules"), false);
  bind.Look(itLibraryRules, "itLibraryRules",
            [&play, itLibraryRules] { play.SetLibraryRules(itLibraryRules->isChecked()); });
  play.SetLibraryRules(itLibraryRules->isChecked());
  QAction* itReach = mnView->addAction(QStringLiteral("&Достижимость"));
  itReach->setCheckable(true);
  // The idle tool is replaced before select mode is entered, so the switch already finds the right
  // one. The check is not stored, so the overlay starts switched off in each run.
  bind.Change(itReach, "itReach", [&reach, &tools, &select, itReach] {
    reach.SetShown(itReach->isChecked());
    tools.SetIdle(itReach->isChecked() ? static_cast<Tool&>(reach) : select);
    tools.SetSelectMode();
  });
}

}  // namespace editor
