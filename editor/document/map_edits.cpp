/*
 * Turns edits of map objects into steps on the undo history and words their names. Deletion
 * becomes one command over map indices, while editing compares the object's states, so one dialog
 * session can leave several steps or none.
 */
#include "editor/document/map_edits.h"

#include <algorithm>
#include <vector>

#include "editor/dialogs/modal_form.h"
#include "editor/document/commands/change_object_command.h"
#include "editor/document/commands/remove_objects_command.h"
#include "zorvan-map/walls/wall.h"

namespace editor {
namespace {

bool IsWall(const TZRBaseClass& object) {
  return object.ClassType().InheritsFrom(TZRWall::Class());
}

}  // namespace

QString AddingText(const TZRMap& map, std::int32_t first_added) {
  // A single added object that is not a wall gives the whole step the general wording.
  bool walls = true;
  for (std::int32_t i = first_added; i < map.Count(); ++i) walls = walls && IsWall(*map.GetItem(i));
  const bool one = map.Count() - first_added == 1;
  if (walls) return one ? QStringLiteral("добавление стены") : QStringLiteral("добавление стен");
  return one ? QStringLiteral("добавление объекта") : QStringLiteral("добавление объектов");
}

void DeleteObjects(QUndoStack& history, TZRMap& map, const TZRLocationObjectsCollection& objects) {
  std::vector<std::int32_t> indices;
  indices.reserve(static_cast<std::size_t>(objects.Count()));
  for (std::int32_t i = 0; i < objects.Count(); ++i) {
    indices.push_back(map.IndexOf(objects.GetItem(i)));
  }
  // Sorting comes first because std::unique drops only neighbouring repeats: 5, 2, 5 becomes 2, 5,
  // and the step is named for two objects.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  if (indices.empty()) return;
  const QString text = indices.size() == 1 ? QStringLiteral("удаление объекта")
                                           : QStringLiteral("удаление объектов");
  history.push(new RemoveObjectsCommand(map, std::move(indices), text));
}

int EditObject(QUndoStack& history, TZRMap& map, TZRObjectEditForm& dialog, TZRBaseClass& object) {
  const std::int32_t index = map.IndexOf(&object);
  // The state the history already accounts for. Each recorded step moves it forward, so the next
  // step starts where the last one ended.
  ObjectState last = StateOf(object);
  auto record = [&](const QString& text) {
    ObjectState now = StateOf(object);
    if (now == last) return;
    history.push(new ChangeObjectCommand(map, index, last, now, text));
    last = std::move(now);
  };
  const QMetaObject::Connection parts_changed = QObject::connect(
      &dialog, &TZRObjectEditForm::ObjectChanged, [&](const QString& step) { record(step); });
  const QString text =
      IsWall(object) ? QStringLiteral("изменение стены") : QStringLiteral("изменение объекта");
  int result = mrCancel;
  try {
    result = dialog.EditObject(object);
  } catch (...) {
    // The slot refers to locals of this call, so it has to go before the call is left. What was
    // applied so far becomes a step before the error goes on.
    QObject::disconnect(parts_changed);
    record(text);
    throw;
  }
  QObject::disconnect(parts_changed);
  if (result == mrOk) {
    record(text);
  } else if (StateOf(object) != last) {
    // Takes back only what changed after the last recorded step.
    RestoreState(map, object, last);
  }
  return result;
}

}  // namespace editor
