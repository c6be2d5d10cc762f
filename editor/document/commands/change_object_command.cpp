/*
 * Undoes and redoes a change to one object by writing a saved state over it. StateOf takes the
 * state as a serialized record plus what the record does not bring back, and RestoreState reads it
 * into the object standing at index_. The index still names the same object because the history is
 * undone and redone in order.
 */
#include "editor/document/commands/change_object_command.h"

#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/walls/wall.h"

namespace editor {

ChangeObjectCommand::ChangeObjectCommand(TZRMap& map, std::int32_t index, ObjectState before,
                                         ObjectState after, const QString& text,
                                         QUndoCommand* parent)
    : LocatedCommand(text, parent),
      map_(map),
      index_(index),
      before_(std::move(before)),
      after_(std::move(after)) {}

void ChangeObjectCommand::undo() {
  const TZRMap::RepaintScope repaint(map_);
  RestoreState(map_, *map_.GetItem(index_), before_);
  done_ = false;
}

void ChangeObjectCommand::redo() {
  const TZRMap::RepaintScope repaint(map_);
  // The first redo comes from the push, when the map already shows the after state.
  if (done_) return;
  RestoreState(map_, *map_.GetItem(index_), after_);
  done_ = true;
}

void ChangeObjectCommand::AddTouched(std::vector<Location>& touched) const {
  AddLocations(before_, after_, touched);
}

void AddLocations(const ObjectState& before, const ObjectState& after,
                  std::vector<Location>& touched) {
  for (const ObjectState* state : {&before, &after}) {
    // An object that stayed in place gives the same location twice, and one that is not located
    // gives none.
    if (state->location) touched.push_back(*state->location);
  }
}

ObjectState StateOf(const TZRBaseClass& object) {
  ObjectState state;
  platform::MemoryStream stream;
  object.Serialize(stream);
  state.record = stream.Bytes();
  if (object.ClassType().InheritsFrom(TZRLocationObject::Class())) {
    const auto& located = static_cast<const TZRLocationObject&>(object);
    state.location = Location{located.X(), located.Y()};
  }
  if (object.ClassType().InheritsFrom(TZRWall::Class())) {
    const TZRWallPartsContainer& parts = static_cast<const TZRWall&>(object).Parts();
    // The ids are kept in the order of the parts, as RestoreState matches them up by position.
    for (std::int32_t i = 0; i < parts.Count(); ++i)
      state.part_ids.push_back(parts.GetItem(i)->Id());
    state.parts_next_id = parts.NextId();
  }
  return state;
}

// The record was written by this program a moment ago, so reading it back
// cannot fail.
void RestoreState(TZRMap& map, TZRBaseClass& object, const ObjectState& state) {
  platform::MemoryStream stream(state.record);
  // This must come before the ids are set, since reading the record makes the parts anew. The
  // record and part_ids come from the same StateOf call, so there is one id for each part.
  object.Unserialize(stream);
  if (object.ClassType().InheritsFrom(TZRWall::Class())) {
    TZRWallPartsContainer& parts = static_cast<TZRWall&>(object).Parts();
    for (std::int32_t i = 0; i < parts.Count(); ++i) {
      parts.GetItem(i)->SetId(state.part_ids[static_cast<std::size_t>(i)]);
    }
    parts.SetNextId(state.parts_next_id);
  }
  map.Redraw();
}

}  // namespace editor
