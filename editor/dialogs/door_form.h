#pragma once

#include "editor/dialogs/object_edit_form.h"
#include "editor/dialogs/radio_group.h"
#include "editor/dialogs/side_boxes.h"

// Edits one door: the sides it lies on, any number of them, and whether it is
// open or closed.
class TfrmDoorForm : public TZRObjectEditForm {
  Q_OBJECT

 public:
  explicit TfrmDoorForm(QWidget* parent = nullptr);

  // Loads the door, shows the dialog and, on OK, applies SetSides, then
  // SetClosed. Answers the modal result.
  int EditObject(TZRBaseClass& object) override;

 private:
  editor::SideBoxes* sides_;
  editor::RadioGroup* rgDoorState_;
};
