/*
 * Walks a history step and its children depth first, collecting places into one list; when it
 * answers false, the places found so far stay in the list.
 */
#include "editor/document/touched_locations.h"

#include <typeinfo>

#include "editor/document/commands/located_command.h"

namespace editor {

// A plain command does nothing but run its children.
bool AddLocationsTouched(const QUndoCommand& step, std::vector<Location>& touched) {
  if (const auto* located = dynamic_cast<const LocatedCommand*>(&step)) {
    located->AddTouched(touched);
  } else if (typeid(step) != typeid(QUndoCommand)) {
    // The exact type is compared, since every command is a QUndoCommand by inheritance.
    return false;
  }
  for (int i = 0; i < step.childCount(); ++i) {
    if (!AddLocationsTouched(*step.child(i), touched)) return false;
  }
  return true;
}

}  // namespace editor
