#include "editor/dialogs/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <optional>

namespace editor {
namespace {

// The value the text stands for, clamped into the range; nothing when the
// text is no number (digits with an optional leading minus).
std::optional<int> ClampedNumber(const QString& text, int minimum, int maximum) {
  const QString trimmed = text.trimmed();
  const bool negative = trimmed.startsWith(u'-');
  const QStringView digits = QStringView(trimmed).mid(negative ? 1 : 0);
  const bool all_digits =
      std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (digits.isEmpty() || !all_digits) return std::nullopt;
  bool fits = false;
  const long long value = trimmed.toLongLong(&fits);
  if (!fits) return negative ? minimum : maximum;
  return static_cast<int>(std::clamp<long long>(value, minimum, maximum));
}

// Nothing typed yet, or only the sign: the field reads as its minimum.
bool Unfinished(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() || trimmed == QStringLiteral("-");
}

}  // namespace

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
  setRange(minimum, maximum);
  setValue(minimum);
}

bool SpinEdit::HoldsNumber() const {
  return Unfinished(text()) || ClampedNumber(text(), minimum(), maximum()).has_value();
}

// Whatever is typed is taken as typed: refusing a key here would join the
// digits around it into another number.
QValidator::State SpinEdit::validate(QString& text, int&) const {
  const std::optional<int> value = ClampedNumber(text, minimum(), maximum());
  if (!value) return QValidator::Intermediate;
  return QString::number(*value) == text.trimmed() ? QValidator::Acceptable
                                                   : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& text) const {
  if (Unfinished(text) || ClampedNumber(text, minimum(), maximum())) {
    text = QString::number(valueFromText(text));
  }
}

int SpinEdit::valueFromText(const QString& text) const {
  return ClampedNumber(text, minimum(), maximum()).value_or(minimum());
}

// Plain digits whatever the locale, so that validate reads back what is shown.
QString SpinEdit::textFromValue(int value) const {
  return QString::number(value);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  const QString typed = text();
  QSpinBox::focusOutEvent(event);
  KeepIfNoNumber(typed);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = text();
  QSpinBox::keyPressEvent(event);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) KeepIfNoNumber(typed);
}

void SpinEdit::KeepIfNoNumber(const QString& typed) {
  if (Unfinished(typed) || ClampedNumber(typed, minimum(), maximum())) return;
  lineEdit()->setText(typed);
}

}  // namespace editor
