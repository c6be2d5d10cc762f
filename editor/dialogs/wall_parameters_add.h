#pragma once

#include "editor/dialogs/spin_edit.h"
#include "editor/dialogs/wall_parameters_form.h"

// Shown while a wall is added: its position and sides, and how many walls to
// place in the row to the right (seCopyX) and in the column upward (seCopyY)
// of the location, the new wall counted in both. The caller reads the counts
// after EditObject; they keep the user's last values.
class TfrmWallParametersAdd : public editor::WallParametersForm {
  Q_OBJECT

 public:
  explicit TfrmWallParametersAdd(QWidget* parent = nullptr);

  int EditObject(TZRBaseClass& object) override;

  editor::SpinEdit& seCopyX() const { return *seCopyX_; }
  editor::SpinEdit& seCopyY() const { return *seCopyY_; }

 private:
  editor::SpinEdit* seCopyX_;
  editor::SpinEdit* seCopyY_;
};
