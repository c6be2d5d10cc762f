#pragma once

#include "editor/dialogs/modal_form.h"
#include "editor/dialogs/spin_edit.h"

// The map options dialog: location size and grid limits. It only collects the
// values; the main window loads them and applies them on OK.
class TfrmMapOptions : public editor::ModalForm {
  Q_OBJECT

 public:
  explicit TfrmMapOptions(QWidget* parent = nullptr);

  editor::SpinEdit& seLocationSize() const { return *seLocationSize_; }
  editor::SpinEdit& seMaxX() const { return *seMaxX_; }
  editor::SpinEdit& seMaxY() const { return *seMaxY_; }

 private:
  editor::SpinEdit* seLocationSize_;
  editor::SpinEdit* seMaxX_;
  editor::SpinEdit* seMaxY_;
};
