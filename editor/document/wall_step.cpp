#include "editor/document/wall_step.h"

#include <QUndoCommand>
#include <algorithm>
#include <memory>

#include "editor/document/commands/add_objects_command.h"
#include "editor/document/commands/remove_objects_command.h"
#include "editor/document/side_sets.h"
#include "editor/document/wall_copies.h"

namespace editor {

WallStep::WallStep(TZRMap& map, const platform::ClassDescriptor& wall_class)
    : map_(map), repaint_(map), wall_class_(wall_class) {}

std::vector<TZRWall*> WallStep::WallsAt(Location at) const {
  std::unique_ptr<TZRLocationObjectsCollection> found =
      map_.GetObjectsOfClassAt(at.x, at.y, wall_class_.name);
  std::vector<TZRWall*> walls;
  for (std::int32_t i = 0; i < found->Count(); ++i) {
    walls.push_back(&ObjectAs<TZRWall>(*found->GetItem(i)));
  }
  return walls;
}

TZRWall* WallStep::FirstWallAt(Location at) const {
  std::unique_ptr<TZRLocationObjectsCollection> found =
      map_.GetObjectsOfClassAt(at.x, at.y, wall_class_.name);
  return found->Count() > 0 ? &ObjectAs<TZRWall>(*found->GetItem(0)) : nullptr;
}

TZRWall& WallStep::Change(TZRWall& wall) {
  if (kept_.insert(&wall).second) before_.emplace_back(&wall, StateOf(wall));
  return wall;
}

void WallStep::Add(Location at, TZRSides sides) {
  added_.emplace_back(at, sides);
}

void WallStep::Join(Location at, TZRSides sides) {
  TZRWall* wall = FirstWallAt(at);
  if (wall == nullptr) {
    Add(at, sides);
    return;
  }
  const TZRSides joined = TZRSides::FromByte(wall->Sides().Byte() | sides.Byte());
  if (joined != wall->Sides()) Change(*wall).SetSides(joined);
}

void WallStep::DeleteIfEmpty(TZRWall& wall) {
  if (NoSide(wall.Sides()) && std::as_const(wall).Parts().Count() == 0) deleted_.push_back(&wall);
}

// The children run in this order and undo in the reverse: the changes name
// walls by their places before anything is added or deleted, the new walls
// go after every wall there was, and the deleted ones, all among those, go
// last. A door repaints nothing by itself, so a changed wall repaints the
// map, once for the whole step.
void WallStep::Push(QUndoStack& history, const QString& text) {
  auto step = std::make_unique<QUndoCommand>(text);
  for (auto& [wall, before] : before_) {
    ObjectState after = StateOf(*wall);
    if (after == before) continue;
    new ChangeObjectCommand(map_, map_.IndexOf(wall), std::move(before), std::move(after),
                            QString(), step.get());
    map_.Redraw();
  }
  if (!added_.empty()) {
    const std::int32_t next_id_before = map_.NextId();
    for (const auto& [at, sides] : added_) AddWall(map_, wall_class_, at.x, at.y, sides);
    new AddObjectsCommand(map_, static_cast<std::int32_t>(added_.size()), next_id_before, QString(),
                          step.get());
  }
  if (!deleted_.empty()) {
    std::vector<std::int32_t> indices;
    for (const TZRWall* wall : deleted_) indices.push_back(map_.IndexOf(wall));
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    new RemoveObjectsCommand(map_, std::move(indices), QString(), step.get());
  }
  if (step->childCount() > 0) history.push(step.release());
}

}  // namespace editor
