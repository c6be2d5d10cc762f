#pragma once

#include "editor/dialogs/object_edit_form.h"
#include "editor/dialogs/side_boxes.h"
#include "editor/dialogs/spin_edit.h"
#include "zorvan-map/walls/wall.h"

class QGridLayout;
class QHBoxLayout;
class QPushButton;

namespace editor {

// What both wall dialogs share: the caption, the sides as a cross of check
// boxes, the column and row in spX and spY, and btnOk, the default button.
// The derived dialogs add their controls to the position grid (beside the
// spin edits, from column 2 on) and to the button row (before btnOk).
class WallParametersForm : public TZRObjectEditForm {
  Q_OBJECT

 public:
  explicit WallParametersForm(QWidget* parent = nullptr);

 protected:
  // Loads the wall, shows the dialog and, on OK, applies SetX, SetY and
  // SetSides in this order: a refusal stops the rest. Answers the modal
  // result.
  int EditWall(TZRWall& wall);

  SpinEdit& spX() const { return *spX_; }
  SpinEdit& spY() const { return *spY_; }
  QGridLayout& PositionGrid() const { return *position_; }
  QHBoxLayout& ButtonRow() const { return *buttons_; }
  QPushButton& btnOk() const { return *btnOk_; }

 private:
  SideBoxes* sides_;
  SpinEdit* spX_;
  SpinEdit* spY_;
  QPushButton* btnOk_;
  QGridLayout* position_;
  QHBoxLayout* buttons_;
};

}  // namespace editor
