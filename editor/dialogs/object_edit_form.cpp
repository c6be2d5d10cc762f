/*
 * Base of the object dialogs: its EditObject throws, so a dialog must override it.
 */
#include "editor/dialogs/object_edit_form.h"

#include "zorvan-map/platform/error.h"

TZRObjectEditForm::TZRObjectEditForm(QWidget* parent) : editor::ModalForm(parent) {}

int TZRObjectEditForm::EditObject(TZRBaseClass&) {
  throw platform::AbstractError();
}
