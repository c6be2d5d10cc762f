// Trying the level: play mode and the reach overlay, members of the main
// window.

#include <QAction>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <cmath>

#include "editor/display_axes.h"
#include "editor/exception_guard.h"
#include "editor/image_control.h"
#include "editor/main_window.h"
#include "platform/numbers.h"

namespace {

play::Location ToPlay(editor::Location at) {
  return {at.x, at.y};
}

}  // namespace

void TfrmZorvanMapEditor::itPlayClick() {
  if (play_mode_.Active()) {
    EndPlay();
  } else {
    StartPlay();
  }
}

// The unit starts under the pointer, else on the keyboard's location, else
// in the middle of the view.
void TfrmZorvanMapEditor::StartPlay() {
  std::optional<editor::Location> start = hover_;
  if (!start && keyboard_used_) start = keyboard_cursor_;
  if (!start) start = LocationAt(imMap_->Width() / 2, imMap_->Height() / 2);
  if (!start) return;
  SetSelectMode();
  const double rate = screen() != nullptr ? screen()->refreshRate() : 60.0;
  play_mode_.Start(Map(), ToPlay(*start), rate);
  TZRMap& copy = play_mode_.Session().Map();
  Map().SetImage(nullptr);
  editor::CopyAxes(*axes_system_, play_axes_);
  copy.SetAxesSystem(&play_axes_);
  imMap_->SetMap(&copy);
  copy.SetImage(imMap_);
  imMap_->installEventFilter(this);
  imMap_->setFocus();
  seSpeed_->setValue(play_mode_.Session().Speed());
  seSpeed_->show();
  lbMode_->setText(QStringLiteral("Проверка карты"));
  PlayMoved();
}

// The edited map comes back as it was: play worked on a copy.
void TfrmZorvanMapEditor::EndPlay() {
  if (!play_mode_.Active()) return;
  imMap_->removeEventFilter(this);
  play_mode_.Session().Map().SetImage(nullptr);
  play_mode_.Stop();
  seSpeed_->hide();
  imMap_->SetMap(&Map());
  Map().SetImage(imMap_);
  SetSelectMode();
}

// The copy repaints each frame, so the unit's own drawing goes with it; the
// view lays its marker over that drawing.
void TfrmZorvanMapEditor::PlayMoved() {
  if (!play_mode_.Active()) return;
  FollowUnit();
  play_mode_.Session().Map().Redraw();
  ShowLayers();
  const play::PlaySession& session = play_mode_.Session();
  const play::Location at = session.UnitLocation();
  lbStatusLocation_->setText(QStringLiteral("X: %1  Y: %2").arg(at.x).arg(at.y));
  lbStatusObjects_->setText(QStringLiteral("Юнит: %1, %2")
                                .arg(session.PositionX(), 0, 'f', 2)
                                .arg(session.PositionY(), 0, 'f', 2));
  lbStatusHint_->setText(QStringLiteral("Стрелки или WASD — ход, пробел — двери, Esc — выход"));
  lbStatusCount_->setText(
      QStringLiteral("Кадров в секунду: %1").arg(std::lround(play_mode_.FrameRate())));
}

void TfrmZorvanMapEditor::FollowUnit() {
  const play::PlaySession& session = play_mode_.Session();
  const TZRMap& copy = session.Map();
  const double size = copy.LocationSize();
  const double margin = 2 * size;
  try {
    const TZRAxesSystem& axes = play_axes_;
    const double centre_x = (session.PositionX() + 0.3) * size;
    const double centre_y = (session.PositionY() + 0.3) * size;
    const double left = axes.ScreenToMapX(0);
    const double right = axes.ScreenToMapX(imMap_->Width());
    const double low = std::min(axes.ScreenToMapY(0), axes.ScreenToMapY(imMap_->Height()));
    const double high = std::max(axes.ScreenToMapY(0), axes.ScreenToMapY(imMap_->Height()));
    double shift_x = 0;
    double shift_y = 0;
    if (centre_x < std::min(left, right) + margin)
      shift_x = centre_x - margin - std::min(left, right);
    if (centre_x > std::max(left, right) - margin)
      shift_x = centre_x + margin - std::max(left, right);
    if (centre_y < low + margin) shift_y = centre_y - margin - low;
    if (centre_y > high - margin) shift_y = centre_y + margin - high;
    if (shift_x == 0 && shift_y == 0) return;
    play_axes_.SetOriginX(
        platform::WrapSub(axes.OriginX(), platform::RoundToInt32(shift_x / axes.ScaleX())));
    play_axes_.SetOriginY(
        platform::WrapSub(axes.OriginY(), platform::RoundToInt32(shift_y / axes.ScaleY())));
  } catch (const platform::Error&) {
    // Axes that cannot show the unit leave the view where it is.
  }
}

// While playing, the map view's keys steer the unit; Escape and F5 end it.
bool TfrmZorvanMapEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched != imMap_ || !play_mode_.Active()) return QMainWindow::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // W, D and Escape are the menus' keys too; while playing they steer.
  if (type == QEvent::ShortcutOverride) {
    if (!editor::PlayMode::TakesKey(key.key())) return false;
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress &&
      (key.key() == Qt::Key_Escape || key.key() == Qt::Key_F5)) {
    editor::Guarded(this, [this] { EndPlay(); });
    return true;
  }
  bool handled = false;
  editor::Guarded(this, [&] {
    handled = event->type() == QEvent::KeyPress ? play_mode_.KeyPressed(key)
                                                : play_mode_.KeyReleased(key);
  });
  return handled;
}

void TfrmZorvanMapEditor::itReachClick() {
  reach_.reset();
  reach_start_.reset();
  reach_target_.reset();
  SetSelectMode();
}

// The first click chooses where the unit starts, the next where it should
// get to; then a start again.
void TfrmZorvanMapEditor::ReachClick(editor::Location at) {
  if (!reach_start_ || reach_target_) {
    reach_start_ = at;
    reach_target_.reset();
  } else {
    reach_target_ = at;
  }
  ComputeReach();
}

void TfrmZorvanMapEditor::ComputeReach() {
  if (itReach_ == nullptr || !itReach_->isChecked() || !reach_start_) {
    reach_.reset();
    return;
  }
  reach_ = std::make_shared<play::Reach>(Map(), ToPlay(*reach_start_), play::DoorPolicy::AsSaved);
  ShowLayers();
  ShowStatus();
}
