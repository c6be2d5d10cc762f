#pragma once

#include <QString>
#include <QUndoStack>
#include <unordered_set>
#include <utility>
#include <vector>

#include "editor/document/commands/change_object_command.h"
#include "editor/view/screen_to_location.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/class_registry.h"
#include "zorvan-map/walls/wall.h"

namespace editor {

// Changes to the walls of a map gathered into one step of the history. A
// wall changed in place is changed at once, after Change has kept its state;
// new walls go to the end of the map and walls left with nothing leave it
// when the step is pushed. The map repaints once, when the step is gone.
class WallStep {
 public:
  WallStep(TZRMap& map, const platform::ClassDescriptor& wall_class);

  // The walls of the class standing on the location, in map order; the new
  // ones of this step are not among them.
  std::vector<TZRWall*> WallsAt(Location at) const;
  TZRWall* FirstWallAt(Location at) const;
  // Keeps the wall's state for undo; call before changing it.
  TZRWall& Change(TZRWall& wall);
  // A new wall of the class with the sides and no parts.
  void Add(Location at, TZRSides sides);
  // The sides joined to the first wall standing on the location, or a new
  // wall with them where none stands.
  void Join(Location at, TZRSides sides);
  // Deletes the wall when it has no side and no part left.
  void DeleteIfEmpty(TZRWall& wall);
  // One step named `text`, or none when nothing changed.
  void Push(QUndoStack& history, const QString& text);

 private:
  TZRMap& map_;
  const TZRMap::RepaintScope repaint_;
  const platform::ClassDescriptor& wall_class_;
  std::vector<std::pair<TZRWall*, ObjectState>> before_;
  std::unordered_set<const TZRWall*> kept_;
  std::vector<std::pair<Location, TZRSides>> added_;
  std::vector<TZRWall*> deleted_;
};

}  // namespace editor
