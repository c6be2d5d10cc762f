/*
 * Decides whether the start-up reminder appears, from a date and a draw that are passed in as
 * functions.
 */
#include "editor/dialogs/reminder.h"

#include <memory>
#include <random>

namespace editor {

ReminderClock SystemReminderClock() {
  const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
  // Shared because copying a std::function copies its captures: copies of the clock advance one
  // generator instead of repeating the same draws.
  auto generator = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(seed));
  return ReminderClock{
      [] { return QDate::currentDate(); },
      [generator] { return std::uniform_int_distribution<int>(0, 29)(*generator); },
  };
}

bool ReminderDue(const ReminderClock& clock) {
  if (clock.today() < QDate(2010, 8, 1)) return false;
  return clock.draw() == 15;
}

}  // namespace editor
