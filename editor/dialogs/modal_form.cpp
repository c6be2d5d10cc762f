#include "editor/dialogs/modal_form.h"

namespace editor {

ModalForm::ModalForm(QWidget* parent) : QDialog(parent) {
  static_assert(mrOk == QDialog::Accepted);
}

// Qt's own rejection result is 0; the editor's callers compare with mrCancel.
void ModalForm::reject() {
  done(mrCancel);
}

}  // namespace editor
