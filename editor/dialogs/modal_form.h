#pragma once

#include <QDialog>

namespace editor {

// Modal results of the editor's windows.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// A window shown modally that ends with mrOk when confirmed and with mrCancel
// when closed any other way (close box, Escape, a cancel button). It is not
// confirmed while a number field of it holds text that is no number: the
// user is told and the field takes the focus.
class ModalForm : public QDialog {
  Q_OBJECT

 public:
  explicit ModalForm(QWidget* parent = nullptr);

  void done(int result) override;
  void reject() override;
};

}  // namespace editor
