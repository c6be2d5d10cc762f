/*
 * Runs a play session inside the map view. Activate picks a start, starts play, and shows an empty
 * stage map in place of the edited one, with its own copy of the axes. Each Moved signal from the
 * play mode then scrolls those axes after the unit, draws the session into the view's image and
 * announces the change. Deactivate takes the stage away from the view before freeing it. The
 * session exists only while play is active, so code that may run outside play checks Active first.
 */
#include "editor/tools/play_tool.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "editor/document/map_document.h"
#include "editor/exception_guard.h"
#include "editor/named.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/display_axes.h"
#include "editor/view/map_view.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/play/play_unit.h"

namespace editor {
namespace {

// The location within the limits nearest to `at`, when `at` lies beyond them;
// nothing when it lies within them or the limits hold no location at all.
std::optional<Location> NearestWithinLimits(const TZRMap& map, Location at) {
  // std::clamp needs a low bound no greater than the high one, so negative limits are turned away
  // first. With a MaxX of 9, an x of 12 becomes 9 and an x of -3 becomes 0.
  if (map.MaxX() < 0 || map.MaxY() < 0) return std::nullopt;
  const Location nearest{std::clamp(at.x, 0, map.MaxX()), std::clamp(at.y, 0, map.MaxY())};
  if (nearest.x == at.x && nearest.y == at.y) return std::nullopt;
  return nearest;
}

}  // namespace

PlayTool::PlayTool(ToolContext& context)
    : Tool(&context.tools), context_(context), speed_(Named("seSpeed", new QDoubleSpinBox)) {
  speed_->setRange(play::PlaySession::kSlowest, play::PlaySession::kFastest);
  speed_->setDecimals(1);
  speed_->setSingleStep(0.5);
  speed_->setPrefix(QStringLiteral("Скорость: "));
  speed_->setSuffix(QStringLiteral(" лок./с"));
  // Focus comes by click only, so tabbing does not bring the steering keys into the box.
  speed_->setFocusPolicy(Qt::ClickFocus);
  speed_->hide();
  connect(speed_, &QDoubleSpinBox::valueChanged, this, [this](double speed) {
    Guarded(context_.window, [&] {
      // The box can change value with no session to give the speed to.
      if (play_mode_.Active()) play_mode_.Session().SetSpeed(speed);
    });
  });
  connect(&play_mode_, &PlayMode::Moved, this,
          [this] { Guarded(context_.window, [this] { Moved(); }); });
}

QString PlayTool::ModeText() const {
  return QStringLiteral("Проверка карты");
}

bool PlayTool::Activate() {
  MapView& view = context_.view;
  // The start is the location under the pointer, else the keyboard cursor if the keyboard has been
  // used, else the location in the middle of the view. With none of them the tool refuses to
  // start, and nothing has been changed yet.
  std::optional<Location> start = view.Pointer().Hover();
  if (!start && view.Pointer().KeyboardUsed()) start = view.Pointer().KeyboardCursor();
  if (!start)
    start = view.Pointer().LocationAt(view.Image().Width() / 2, view.Image().Height() / 2);
  if (!start) return false;
  // When the limits hold no location the start goes on unchanged, and Start reports the error.
  const std::optional<Location> nearest = NearestWithinLimits(context_.document.Map(), *start);
  if (nearest) start = nearest;
  const QScreen* screen = view.screen();
  // A widget without a screen gets a usual rate.
  const double rate = screen != nullptr ? screen->refreshRate() : 60.0;
  const TZRMap& map = context_.document.Map();
  // Comes before any change to the view, so an error from Start leaves the edited map on show.
  play_mode_.Start(map, {start->x, start->y}, rate,
                   library_rules_ ? play::MovementRules::Library : play::MovementRules::Sound);
  // A copy, so that following the unit does not scroll the edited map's own axes.
  CopyAxes(view.Navigation().AxesSystem(), play_axes_);
  // The stage holds no objects, only the edited map's limits and location size. It points at
  // play_axes_, which must outlive it.
  stage_ = std::make_unique<TZRMap>();
  stage_->RestoreLimits(map.MaxX(), map.MaxY());
  stage_->SetLocationSize(map.LocationSize());
  stage_->SetAxesSystem(&play_axes_);
  view.ShowMap(stage_.get());
  // The arrow keys must reach the view rather than the speed box.
  view.Image().setFocus();
  // Must follow Start, as Session dereferences the session it creates.
  speed_->setValue(play_mode_.Session().Speed());
  speed_->show();
  // Draws the first picture without waiting for a tick of the timer.
  Moved();
  if (nearest) {
    emit Said(
        QStringLiteral("Начало перенесено в пределы карты: %1, %2").arg(start->x).arg(start->y));
  }
  return true;
}

// The edited map comes back as it was: play never changed it.
void PlayTool::Deactivate() {
  if (!play_mode_.Active()) return;
  // The view must let go of the stage before the stage is destroyed.
  context_.view.ShowMap(nullptr);
  stage_.reset();
  play_mode_.Stop();
  speed_->hide();
}

void PlayTool::End() {
  // Leaves by changing the mode; the cleanup itself is in Deactivate.
  if (play_mode_.Active()) context_.tools.SetSelectMode();
}

bool PlayTool::TakesKey(const QKeyEvent& key) const {
  return PlayMode::TakesKey(key.key());
}

bool PlayTool::KeyPressed(const QKeyEvent& event) {
  // Taken before the play mode sees them, as leaving play is a matter for the tool manager.
  if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_F5) {
    End();
    return true;
  }
  return play_mode_.KeyPressed(event);
}

bool PlayTool::KeyReleased(const QKeyEvent& event) {
  return play_mode_.KeyReleased(event);
}

// The view's outlines place locations through the edited map's axes, not
// through play's, which follow the unit: play shows none.
void PlayTool::Overlay(ViewLayers& layers) const {
  layers.hover.reset();
  layers.cursor.reset();
  if (!play_mode_.Active()) return;
  const play::PlaySession& session = play_mode_.Session();
  layers.unit =
      UnitShape{session.PositionX(), session.PositionY(), TZRPlayUnit::kSize, TZRPlayUnit::kSize};
}

void PlayTool::Describe(StatusTexts& status) const {
  if (!play_mode_.Active()) return;
  const play::PlaySession& session = play_mode_.Session();
  const play::Location at = session.UnitLocation();
  status.location = QStringLiteral("X: %1  Y: %2").arg(at.x).arg(at.y);
  status.objects = QStringLiteral("Юнит: %1, %2")
                       .arg(session.PositionX(), 0, 'f', 2)
                       .arg(session.PositionY(), 0, 'f', 2);
  status.keys =
      QStringLiteral("Стрелки или WASD — ход, пробел — двери, Home — к началу, Esc — выход");
  status.hint = session.Rules() == play::MovementRules::Library
                    ? QStringLiteral("Правила движения: библиотеки")
                    : QStringLiteral("Правила движения: точные");
  status.count = QStringLiteral("Кадров в секунду: %1").arg(std::lround(play_mode_.FrameRate()));
}

// Play's picture is painted anew each frame, the unit's own drawing with it;
// the view lays its marker over that drawing.
void PlayTool::Moved() {
  if (!play_mode_.Active()) return;
  // Scrolls first, because Draw places everything through play_axes_.
  FollowUnit();
  play_mode_.Session().Draw(context_.view.Image(), play_axes_);
  emit Changed();
}

// Keeps the unit's centre at least two locations from the view's edges, scrolling by just the
// missing distance. With a location size of 10 and 0 to 400 visible, a centre at 390 passes 380,
// so the shift is 390 + 20 - 400 = 10 map units.
void PlayTool::FollowUnit() {
  const play::PlaySession& session = play_mode_.Session();
  const double size = session.Map().LocationSize();
  const double margin = 2 * size;
  const ImageControl& image = context_.view.Image();
  try {
    const TZRAxesSystem& axes = play_axes_;
    // The position is the unit's low corner in locations; half a unit leads to its centre, and the
    // location size turns it into map units.
    const double centre_x = (session.PositionX() + session.UnitSize() / 2) * size;
    const double centre_y = (session.PositionY() + session.UnitSize() / 2) * size;
    const double left = axes.ScreenToMapX(0);
    const double right = axes.ScreenToMapX(image.Width());
    // Either end of the screen may be the lower one on the map, depending on the direction of the
    // axes, hence min and max here and for x.
    const double low = std::min(axes.ScreenToMapY(0), axes.ScreenToMapY(image.Height()));
    const double high = std::max(axes.ScreenToMapY(0), axes.ScreenToMapY(image.Height()));
    double shift_x = 0;
    double shift_y = 0;
    if (centre_x < std::min(left, right) + margin) {
      shift_x = centre_x - margin - std::min(left, right);
    }
    if (centre_x > std::max(left, right) - margin) {
      shift_x = centre_x + margin - std::max(left, right);
    }
    if (centre_y < low + margin) shift_y = centre_y - margin - low;
    if (centre_y > high - margin) shift_y = centre_y + margin - high;
    if (shift_x == 0 && shift_y == 0) return;
    // The shift is in map units and the origin in screen units, so it is divided by the scale: 10
    // at a scale of 2 moves the origin by 5. Subtracting moves the visible part towards the unit.
    play_axes_.SetOriginX(
        platform::WrapSub(axes.OriginX(), platform::RoundToInt32(shift_x / axes.ScaleX())));
    play_axes_.SetOriginY(
        platform::WrapSub(axes.OriginY(), platform::RoundToInt32(shift_y / axes.ScaleY())));
  } catch (const platform::Error&) {
    // Axes that cannot show the unit leave the view where it is.
  }
}

}  // namespace editor
