#pragma once

#include <QSpinBox>

namespace editor {

// A spin edit for a whole number in a fixed range. A value put in is clamped
// into the range; the user may type any number, which is clamped when the
// focus leaves or Enter is pressed; text that is no number reads as the
// minimum.
class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  SpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
};

}  // namespace editor
