#pragma once

#include <QDialog>

namespace editor {

// Modal results of the editor's windows.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// A window shown modally that ends with mrOk when confirmed and with mrCancel
// when closed any other way (close box, Escape, a cancel button).
class ModalForm : public QDialog {
  Q_OBJECT

 public:
  explicit ModalForm(QWidget* parent = nullptr);

  void reject() override;
};

}  // namespace editor
