/*
 * Runs the options dialog and turns an accepted one into at most one undo step, found by comparing
 * the map's options before and after the setters ran.
 */
#include "editor/document/map_options_edit.h"

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/map_options.h"
#include "editor/dialogs/modal_form.h"
#include "editor/document/commands/map_options_command.h"
#include "editor/document/map_document.h"

namespace editor {

void EditMapOptions(QWidget* window, MapDocument& document) {
  TZRMap& map = document.Map();
  TfrmMapOptions options(window);
  options.seLocationSize().setValue(map.LocationSize());
  options.seMaxX().setValue(map.MaxX());
  options.seMaxY().setValue(map.MaxY());
  if (CurrentDialogs().Exec(options) != mrOk) return;
  const MapOptions before = OptionsOf(map);
  // The map already holds the new values when this runs; OK with nothing changed pushes no step.
  auto record = [&] {
    if (OptionsOf(map) != before) {
      document.UndoStack().push(new MapOptionsCommand(map, before, OptionsOf(map)));
    }
  };
  try {
    map.SetLocationSize(options.seLocationSize().value());
    map.SetMaxX(options.seMaxX().value());
    map.SetMaxY(options.seMaxY().value());
  } catch (...) {
    // If SetMaxY throws, the step holds the location size and MaxX already set, and the caller
    // still gets the exception.
    record();
    throw;
  }
  record();
}

}  // namespace editor
