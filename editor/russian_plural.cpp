/*
 * Picks a Russian noun form by the count's last digits.
 */
#include "editor/russian_plural.h"

namespace editor {

QString CountOf(std::int64_t count, const char* one, const char* few, const char* many) {
  const std::int64_t last_two = count % 100;
  const std::int64_t last = count % 10;
  const char* word = many;
  // 11 to 14 keep `many` whatever their last digit: 12 takes `many`, 22 takes `few`.
  if (last_two < 11 || last_two > 14) {
    if (last == 1) word = one;
    if (last >= 2 && last <= 4) word = few;
  }
  return QString::number(count) + u' ' + QString::fromUtf8(word);
}

}  // namespace editor
