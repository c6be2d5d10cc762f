/*
 * Runs a play session on a timer, steered from the keyboard. Each tick passes the measured time to
 * Advance, which applies the held keys, moves the session and emits Moved; the key handlers record
 * directions for the next frame. Without a session, Advance and the key handlers do nothing.
 */
#include "editor/tools/play_mode.h"

#include <QKeyEvent>
#include <cmath>

namespace editor {

PlayMode::PlayMode(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void PlayMode::Start(const TZRMap& map, play::Location start, double frames_per_second,
                     play::MovementRules rules) {
  session_ = std::make_unique<play::PlaySession>(map, start);
  session_->SetRules(rules);
  // Keys still marked as held from an earlier session must not steer this one.
  held_.fill(0);
  frames_ = 0;
  frame_seconds_ = 0;
  frame_rate_ = 0;
  // A rate of 1 or less falls back to 60, which gives 17 ms. At 3000 the interval would round to
  // 0, so it is raised to 1.
  const double rate = frames_per_second > 1 ? frames_per_second : 60.0;
  timer_.start(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
  clock_.start();
}

void PlayMode::Stop() {
  timer_.stop();
  session_.reset();
}

void PlayMode::Tick() {
  const double seconds = clock_.nsecsElapsed() / 1e9;
  clock_.restart();
  Advance(seconds);
}

void PlayMode::Advance(double seconds) {
  if (!session_) return;
  Steer();
  session_->Advance(seconds);
  ++frames_;
  frame_seconds_ += seconds;
  // The rate is averaged over at least a second: four frames of 0.25 s give 4.
  if (frame_seconds_ >= 1.0) {
    frame_rate_ = frames_ / frame_seconds_;
    frames_ = 0;
    frame_seconds_ = 0;
  }
  emit Moved();
}

// Map y grows upward: Up is a step to a higher row.
void PlayMode::Steer() {
  // Opposite keys held together cancel out: 1 - 1 gives 0.
  session_->SetDirection(held_[kRight] - held_[kLeft], held_[kUp] - held_[kDown]);
}

std::optional<PlayMode::Held> PlayMode::SteeringKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_A:
      return kLeft;
    case Qt::Key_Right:
    case Qt::Key_D:
      return kRight;
    case Qt::Key_Up:
    case Qt::Key_W:
      return kUp;
    case Qt::Key_Down:
    case Qt::Key_S:
      return kDown;
    default:
      return std::nullopt;
  }
}

bool PlayMode::TakesKey(int key) {
  return SteeringKey(key) || key == Qt::Key_Space || key == Qt::Key_Home || key == Qt::Key_Escape ||
         key == Qt::Key_F5;
}

bool PlayMode::KeyPressed(const QKeyEvent& event) {
  if (!session_) return false;
  if (const std::optional<Held> held = SteeringKey(event.key())) {
    held_[*held] = 1;
    return true;
  }
  if (event.key() == Qt::Key_Home) {
    session_->ReturnToStart();
    emit Moved();
    return true;
  }
  if (event.key() != Qt::Key_Space) return false;
  // A held Space is still taken, but its repeats do not toggle the doors again.
  if (!event.isAutoRepeat()) {
    session_->ToggleDoors();
    emit Moved();
  }
  return true;
}

bool PlayMode::KeyReleased(const QKeyEvent& event) {
  // Auto-repeat also sends releases while the key is down; they are taken without clearing the
  // direction, or the unit would halt.
  if (!session_ || event.isAutoRepeat()) return session_ != nullptr;
  const std::optional<Held> held = SteeringKey(event.key());
  if (!held) return false;
  held_[*held] = 0;
  return true;
}

}  // namespace editor
