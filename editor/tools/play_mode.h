#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "zorvan-map/play/play_session.h"

class QKeyEvent;

namespace editor {

// Play mode: a test unit walking the map on the platform clock, ticked by a
// timer at the screen's rate. The arrow keys and WASD hold a direction,
// Space opens or closes the doors around the unit, Home puts it back where
// it started. The map being edited is never touched.
class PlayMode : public QObject {
  Q_OBJECT

 public:
  explicit PlayMode(QObject* parent = nullptr);

  bool Active() const { return session_ != nullptr; }
  play::PlaySession& Session() const { return *session_; }
  // Starts on the map with the unit on `start`, moving by the rules; the
  // model's error when the start lies beyond the map's limits. The map must
  // not change until play stops.
  // `frames_per_second`: the screen's rate.
  void Start(const TZRMap& map, play::Location start, double frames_per_second,
             play::MovementRules rules = play::MovementRules::Sound);
  void Stop();

  // A key pressed or let go while playing; false for keys play mode leaves to
  // others.
  bool KeyPressed(const QKeyEvent& event);
  bool KeyReleased(const QKeyEvent& event);
  // Whether play mode takes the key from the menus' shortcuts while playing:
  // the steering keys, Space, Home, Escape and F5.
  static bool TakesKey(int key);
  // One frame after `seconds`: the unit moves and the view is told.
  void Advance(double seconds);
  // Frames shown per second over the last second.
  double FrameRate() const { return frame_rate_; }

 signals:
  void Moved();

 private:
  // What the held steering keys are kept in.
  enum Held { kLeft, kRight, kUp, kDown, kHeldCount };
  // Which steering key it is: the arrows and WASD; nothing for others.
  static std::optional<Held> SteeringKey(int key);

  void Tick();
  void Steer();

  std::unique_ptr<play::PlaySession> session_;
  QTimer timer_;
  QElapsedTimer clock_;
  std::array<int, kHeldCount> held_{};
  int frames_ = 0;
  double frame_seconds_ = 0;
  double frame_rate_ = 0;
};

}  // namespace editor
