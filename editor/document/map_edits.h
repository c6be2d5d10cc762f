#pragma once

#include <QString>
#include <QUndoStack>
#include <cstdint>

#include "editor/dialogs/object_edit_form.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/model/pointer_collection.h"

// The changes the editor's commands make to the map, each pushed on the
// document's history as one step.
namespace editor {

// The name of the step that added the objects from `first_added` to the end.
QString AddingText(const TZRMap& map, std::int32_t first_added);

// Deletes the objects of the collection from the map.
void DeleteObjects(QUndoStack& history, TZRMap& map, const TZRLocationObjectsCollection& objects);

// Edits an object of the map with the dialog. What the dialog applies on OK
// is one step, and nothing when it is closed without OK; what a setter
// applied before refusing is a step too. A change the dialog makes at once
// (a door added, changed or deleted in the parts dialog) is a step of its own
// and stays whatever the dialog does next. Answers the dialog's modal result.
int EditObject(QUndoStack& history, TZRMap& map, TZRObjectEditForm& dialog, TZRBaseClass& object);

}  // namespace editor
