#pragma once

#include "editor/dialogs/modal_form.h"

// The reminder shown now and then at start-up: an invitation to look for an
// update of the program on its web site.
class TfrmAdv : public editor::ModalForm {
  Q_OBJECT

 public:
  explicit TfrmAdv(QWidget* parent = nullptr);
};
