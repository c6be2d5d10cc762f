// The actions of a click on the map image, members of the main window.

#include "editor/main_window.h"
#include "editor/screen_to_location.h"

// The location is worked out before the mode is looked at, so a location
// size of 0 fails in every mode.
void TfrmZorvanMapEditor::imMapClick() {
  const editor::Location at =
      editor::ScreenToLocation(*axes_system_, map_->LocationSize(), mouse_x_, mouse_y_);
  switch (mode_) {
    case TEditorMode::emAdd:
      AddAt(at.x, at.y);
      break;
    case TEditorMode::emDelete:
      DeleteAt(at.x, at.y);
      break;
    case TEditorMode::emEdit:
      EditAt(at.x, at.y);
      break;
    case TEditorMode::emSelect:
      break;
  }
}

// Objects are added, deleted and edited through the dialogs their classes
// register in AddRegister and EditRegister; with none registered, a click
// ends the command.
void TfrmZorvanMapEditor::AddAt(std::int32_t, std::int32_t) {
  SetSelectMode();
}

void TfrmZorvanMapEditor::DeleteAt(std::int32_t, std::int32_t) {
  SetSelectMode();
}

void TfrmZorvanMapEditor::EditAt(std::int32_t, std::int32_t) {
  SetSelectMode();
}
