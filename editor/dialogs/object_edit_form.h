#pragma once

#include "editor/dialogs/modal_form.h"
#include "zorvan-map/model/base_class.h"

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

 signals:
  // The form changed the object at once, before its own OK or Cancel (a
  // wall's parts change as their buttons are pressed); `step` names the
  // change as the history shows it.
  void ObjectChanged(const QString& step);
};
