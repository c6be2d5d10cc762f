/*
 * Edits groups of objects on the map and records each call as at most one history step. Moving and
 * transforming go through ChangeOffTheMap, which takes the objects off, runs a callback on each,
 * puts them back and compares their states. PlaceObjects instead shifts new objects to their
 * target and appends them. In both, the map is changed first and the command pushed afterwards, so
 * an exception on the way leaves no step behind.
 */
#include "editor/document/selection_edits.h"

#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "editor/document/commands/add_objects_command.h"
#include "editor/document/commands/change_objects_command.h"
#include "editor/document/map_document.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/walls/wall.h"

namespace editor {
namespace {

// The objects are changed while they stand on no map, where its limits do not
// hold, and go back to their places; what changed is one step.
void ChangeOffTheMap(MapDocument& document, const std::vector<TZRLocationObject*>& objects,
                     const std::function<void(TZRLocationObject&)>& change, const QString& text) {
  TZRMap& map = document.Map();
  std::vector<std::int32_t> indices;
  indices.reserve(objects.size());
  for (const TZRLocationObject* object : objects) indices.push_back(map.IndexOf(object));
  // Ascending order without repeats, so an object listed twice is taken and changed once: 7, 2, 7
  // becomes 2, 7. From here on indices, before, taken and back run in parallel, entry i of each
  // meaning the same object.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  std::vector<ObjectState> before;
  before.reserve(indices.size());
  for (const std::int32_t index : indices) before.push_back(StateOf(*map.GetItem(index)));
  {
    const TZRMap::RepaintScope repaint(map);
    std::vector<std::unique_ptr<TZRNoun>> taken = map.Take(indices);
    std::vector<TZRContainer::Placed> back;
    back.reserve(taken.size());
    // The places are prepared with null objects before any callback runs, so that the catch block
    // only has to move the pointers in.
    for (std::size_t i = 0; i < taken.size(); ++i) back.emplace_back(indices[i], nullptr);
    try {
      for (auto& object : taken) change(static_cast<TZRLocationObject&>(*object));
    } catch (...) {
      // All the objects return to their places, including those the callback had not reached, or
      // they would be lost with the vector.
      for (std::size_t i = 0; i < taken.size(); ++i) back[i].second = std::move(taken[i]);
      map.Insert(std::move(back));
      throw;
    }
    for (std::size_t i = 0; i < taken.size(); ++i) back[i].second = std::move(taken[i]);
    map.Insert(std::move(back));
  }
  std::vector<ChangeObjectsCommand::Change> changes;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    ObjectState after = StateOf(*map.GetItem(indices[i]));
    // An object that came out as it went in is left out, such as one whose mirroring lands on
    // itself; if all did, no step is pushed.
    if (after != before[i]) changes.push_back({indices[i], std::move(before[i]), std::move(after)});
  }
  if (changes.empty()) return;
  // The push calls the command's redo at once, on a map that already holds the new states.
  document.UndoStack().push(new ChangeObjectsCommand(map, std::move(changes), text));
}

// A wall's parts numbered as parts added to a new wall are.
void NumberPartsAfresh(TZRLocationObject& object) {
  if (!object.ClassType().InheritsFrom(TZRWall::Class())) return;
  auto& wall = static_cast<TZRWall&>(object);
  if (std::as_const(wall).Parts().Count() == 0) return;
  TZRWallPartsContainer& parts = wall.Parts();
  // Ids follow position: three parts get 0, 1 and 2, and the next part added gets 3.
  for (std::int32_t i = 0; i < parts.Count(); ++i) parts.GetItem(i)->SetId(i);
  parts.SetNextId(parts.Count());
}

QString TransformText(Transform transform) {
  switch (transform) {
    case Transform::kMirrorX:
      return QStringLiteral("отражение по горизонтали");
    case Transform::kMirrorY:
      return QStringLiteral("отражение по вертикали");
    case Transform::kRotate:
      return QStringLiteral("поворот на 90°");
  }
  return {};
}

}  // namespace

void MoveObjects(MapDocument& document, const std::vector<TZRLocationObject*>& objects,
                 std::int32_t dx, std::int32_t dy) {
  if (objects.empty() || (dx == 0 && dy == 0)) return;
  ChangeOffTheMap(
      document, objects, [dx, dy](TZRLocationObject& object) { ShiftObject(object, dx, dy); },
      objects.size() == 1 ? QStringLiteral("перемещение объекта")
                          : QStringLiteral("перемещение объектов"));
}

void TransformObjects(MapDocument& document, const std::vector<TZRLocationObject*>& objects,
                      const LocationRect& bounds, Transform transform) {
  ChangeOffTheMap(
      document, objects,
      [&bounds, transform](TZRLocationObject& object) {
        TransformObject(object, bounds, transform);
      },
      TransformText(transform));
}

std::vector<TZRLocationObject*> PlaceObjects(
    MapDocument& document, std::vector<std::unique_ptr<TZRLocationObject>> objects, Location at,
    const QString& text) {
  std::vector<TZRLocationObject*> placed;
  if (objects.empty()) return placed;
  // The corner takes the least x and the least y, perhaps from different objects. Objects at (3,
  // 7) and (5, 2) have the corner (3, 2); placed at (10, 10) they shift by (7, 8) to (10, 15) and
  // (12, 10).
  Location corner{objects.front()->X(), objects.front()->Y()};
  for (const auto& object : objects) {
    corner = {std::min(corner.x, object->X()), std::min(corner.y, object->Y())};
  }
  const std::int32_t dx = platform::WrapSub(at.x, corner.x);
  const std::int32_t dy = platform::WrapSub(at.y, corner.y);
  TZRMap& map = document.Map();
  const std::int32_t count_before = map.Count();
  // Read before adding, both for the way back below and for the command.
  const std::int32_t next_id_before = map.NextId();
  placed.reserve(objects.size());
  // Should the map fail to paint what came (axes that cannot place it), it
  // goes again and the map is as it was.
  try {
    // The scope ends inside the try, so an error from the painting at its end is caught as well.
    const TZRMap::RepaintScope repaint(map);
    for (auto& object : objects) {
      ShiftObject(*object, dx, dy);
      NumberPartsAfresh(*object);
      placed.push_back(&map.Add(std::move(object)));
    }
  } catch (...) {
    // Counted from the map and not from placed, which lacks an object whose Add threw after
    // storing it. New objects stand at the end: a count going from 5 to 7 gives the indices 5 and
    // 6.
    std::vector<std::int32_t> added(static_cast<std::size_t>(map.Count() - count_before));
    std::iota(added.begin(), added.end(), count_before);
    map.Take(added);
    map.SetNextId(next_id_before);
    throw;
  }
  document.UndoStack().push(
      new AddObjectsCommand(map, static_cast<std::int32_t>(placed.size()), next_id_before, text));
  return placed;
}

}  // namespace editor
