/*
 * Ends modal windows with the editor's results, after checking the number fields on confirmation.
 */
#include "editor/dialogs/modal_form.h"

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/spin_edit.h"

namespace editor {

ModalForm::ModalForm(QWidget* parent) : QDialog(parent) {
  // accept() passes QDialog::Accepted to done(); with a different mrOk the check below would be
  // skipped.
  static_assert(mrOk == QDialog::Accepted);
}

void ModalForm::done(int result) {
  if (result == mrOk) {
    for (SpinEdit* field : findChildren<SpinEdit*>()) {
      if (field->HoldsNumber()) continue;
      CurrentDialogs().Warning(this,
                               QStringLiteral("«") + field->text() +
                                   QStringLiteral("» — не целое число. Введите целое число."));
      field->setFocus();
      field->selectAll();
      // Returning without QDialog::done keeps the window open, at the first wrong field.
      return;
    }
  }
  QDialog::done(result);
}

// Qt's own rejection result is 0; the editor's callers compare with mrCancel.
void ModalForm::reject() {
  done(mrCancel);
}

}  // namespace editor
