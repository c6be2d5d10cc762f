#pragma once

#include "editor/dialogs/object_edit_form.h"
#include "zorvan-map/walls/wall_parts_container.h"

class QLabel;
class QListWidget;

// Lists the parts of one wall and adds, edits and deletes its doors. Each
// button acts on the wall's parts container at once, whatever the dialog's
// result, and says so (ObjectChanged). Line i of lbParts shows part i of the
// container.
class TfrmParsOfWall : public TZRObjectEditForm {
  Q_OBJECT

 public:
  explicit TfrmParsOfWall(QWidget* parent = nullptr);

  // `object` is a wall; answers the modal result.
  int EditObject(TZRBaseClass& object) override;
  void btnAddClick();
  void btnEditClick();
  void btnDeleteClick();

 private:
  QLabel* lbDescription_;
  QListWidget* lbParts_;
  // The wall's parts; not owned.
  TZRWallPartsContainer* parts_ = nullptr;
};
