#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/document/commands/located_command.h"
#include "zorvan-map/map/map.h"

namespace editor {

// An object's state as undo puts it back: its own record, and the numbers
// of a wall's parts, which reading a record would give anew; and where it
// stands, when it is a located object.
struct ObjectState {
  std::vector<std::uint8_t> record;
  std::vector<std::int32_t> part_ids;
  std::int32_t parts_next_id = 0;
  std::optional<Location> location;
  bool operator==(const ObjectState&) const = default;
};

ObjectState StateOf(const TZRBaseClass& object);
// Puts the state back into the very same object and repaints the map.
void RestoreState(TZRMap& map, TZRBaseClass& object, const ObjectState& state);
// Appends where the object stood in either state.
void AddLocations(const ObjectState& before, const ObjectState& after,
                  std::vector<Location>& touched);

// An object of the map changed in place (position, sides, parts), as one
// step: its state before and after the change, put back into the very same
// object, so its place in the map and every pointer to it stay.
class ChangeObjectCommand : public LocatedCommand {
 public:
  // The change is made already when the command is pushed.
  ChangeObjectCommand(TZRMap& map, std::int32_t index, ObjectState before, ObjectState after,
                      const QString& text, QUndoCommand* parent = nullptr);

  void undo() override;
  void redo() override;
  void AddTouched(std::vector<Location>& touched) const override;

 private:
  TZRMap& map_;
  std::int32_t index_;
  ObjectState before_;
  ObjectState after_;
  bool done_ = true;
};

}  // namespace editor
