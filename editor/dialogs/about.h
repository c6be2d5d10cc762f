#pragma once

#include <QLabel>

#include "editor/dialogs/modal_form.h"

// The about window: the maker and the program's version, which the main
// window puts into lbVersion before showing it.
class TfrmAbout : public editor::ModalForm {
  Q_OBJECT

 public:
  explicit TfrmAbout(QWidget* parent = nullptr);

  QLabel& lbVersion() const { return *lbVersion_; }

 private:
  QLabel* lbVersion_;
};
