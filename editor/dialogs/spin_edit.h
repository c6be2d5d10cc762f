#pragma once

#include <QSpinBox>

namespace editor {

// A spin edit for a whole number in a fixed range. A value put in is clamped
// into the range; the user may type any number, which is clamped when the
// focus leaves or Enter is pressed, and an empty field reads as the minimum.
// Text that is no whole number ("1.5", "1x2") stays as typed, never taken for
// another number: the field then holds no number, and its dialog says so
// when confirmed.
class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  SpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

  // False while the field shows text that is no whole number.
  bool HoldsNumber() const;

 protected:
  QValidator::State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Puts back text that is no number, which the spin box would replace by
  // its last value.
  void KeepIfNoNumber(const QString& typed);
};

}  // namespace editor
