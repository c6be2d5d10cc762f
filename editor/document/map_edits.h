#pragma once

#include <QString>
#include <QUndoStack>
#include <cstdint>

#include "editor/dialogs/object_edit_form.h"
#include "map/map.h"
#include "model/pointer_collection.h"

// The changes the editor's commands make to the map, each pushed on the
// document's history as one step.
namespace editor {

// The name of the step that added the objects from `first_added` to the end.
QString AddingText(const TZRMap& map, std::int32_t first_added);

// Deletes the objects of the collection from the map.
void DeleteObjects(QUndoStack& history, TZRMap& map, const TZRLocationObjectsCollection& objects);

// Edits an object of the map with the dialog. Everything done in the dialog,
// the parts dialog opened from it included, is one step when confirmed and is
// dropped when the dialog is closed without OK; what a setter applied before
// refusing is a step too. Answers the dialog's modal result.
int EditObject(QUndoStack& history, TZRMap& map, TZRObjectEditForm& dialog, TZRBaseClass& object);

}  // namespace editor
