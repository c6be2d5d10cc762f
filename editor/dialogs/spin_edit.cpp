#include "editor/dialogs/spin_edit.h"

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

}  // namespace

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
  setRange(minimum, maximum);
  setValue(minimum);
}

QValidator::State SpinEdit::validate(QString& text, int&) const {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed == QStringLiteral("-")) return QValidator::Intermediate;
  const std::optional<int> value = ClampedNumber(trimmed, minimum(), maximum());
  if (!value) return QValidator::Invalid;
  return QString::number(*value) == trimmed ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& text) const {
  text = QString::number(valueFromText(text));
}

int SpinEdit::valueFromText(const QString& text) const {
  return ClampedNumber(text, minimum(), maximum()).value_or(minimum());
}

// Plain digits whatever the locale, so that validate reads back what is shown.
QString SpinEdit::textFromValue(int value) const {
  return QString::number(value);
}

}  // namespace editor
