#pragma once

#include "editor/dialogs/wall_parameters_form.h"

class QPushButton;

// Edits a wall that stands on the map: its position and sides, and through
// btnParts ("Состав") its doors, which change at once.
class TfrmWallParameters : public editor::WallParametersForm {
  Q_OBJECT

 public:
  explicit TfrmWallParameters(QWidget* parent = nullptr);

  // Refuses an object that is no wall, before anything is shown.
  int EditObject(TZRBaseClass& object) override;
  void btnPartsClick();

 private:
  // The wall of the last EditObject call; not owned.
  TZRWall* edited_wall_ = nullptr;
};
