#pragma once

#include "editor/dialogs/modal_form.h"
#include "model/base_class.h"

// The contract between the editor and the dialogs that edit map objects: load
// the object into the controls, show modally through
// editor::CurrentDialogs().Exec(*this), apply the values through the object's
// own setters on OK, answer the modal result (mrOk when confirmed).
class TZRObjectEditForm : public editor::ModalForm {
  Q_OBJECT

 public:
  explicit TZRObjectEditForm(QWidget* parent = nullptr);

  // Abstract Error here; every dialog of an object class implements it.
  virtual int EditObject(TZRBaseClass& object);
};
