#include "editor/document/map_edits.h"

#include <algorithm>
#include <vector>

#include "editor/dialogs/modal_form.h"
#include "editor/document/commands/change_object_command.h"
#include "editor/document/commands/remove_objects_command.h"
#include "walls/wall.h"

namespace editor {
namespace {

bool IsWall(const TZRBaseClass& object) {
  return object.ClassType().InheritsFrom(TZRWall::Class());
}

}  // namespace

QString AddingText(const TZRMap& map, std::int32_t first_added) {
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
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  if (indices.empty()) return;
  const QString text = indices.size() == 1 ? QStringLiteral("удаление объекта")
                                           : QStringLiteral("удаление объектов");
  history.push(new RemoveObjectsCommand(map, std::move(indices), text));
}

int EditObject(QUndoStack& history, TZRMap& map, TZRObjectEditForm& dialog, TZRBaseClass& object) {
  const std::int32_t index = map.IndexOf(&object);
  const ObjectState before = StateOf(object);
  auto record = [&] {
    ObjectState after = StateOf(object);
    if (after == before) return;
    const QString text =
        IsWall(object) ? QStringLiteral("изменение стены") : QStringLiteral("изменение объекта");
    history.push(new ChangeObjectCommand(map, index, before, std::move(after), text));
  };
  int result = mrCancel;
  try {
    result = dialog.EditObject(object);
  } catch (...) {
    record();
    throw;
  }
  if (result == mrOk) {
    record();
  } else if (StateOf(object) != before) {
    RestoreState(map, object, before);
  }
  return result;
}

}  // namespace editor
