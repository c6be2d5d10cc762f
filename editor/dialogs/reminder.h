#pragma once

#include <QDate>
#include <functional>

namespace editor {

// Where the reminder rule takes today's local date and its draw, a whole
// number from 0 to 29 with every value equally likely.
struct ReminderClock {
  std::function<QDate()> today;
  std::function<int()> draw;
};

// The system's local date and a generator seeded from the clock, anew for
// every clock made, so that the draws differ from start to start.
ReminderClock SystemReminderClock();

// Whether the reminder window is shown at this start: never before
// 1 August 2010 (and nothing is drawn then); afterwards when the draw is 15.
bool ReminderDue(const ReminderClock& clock);

}  // namespace editor
