#include "editor/view/map_view.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "editor/document/map_document.h"
#include "editor/exception_guard.h"
#include "editor/named.h"
#include "editor/tools/tool.h"
#include "editor/view/display_axes.h"
#include "editor/view/scroll_origin.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

constexpr int kImageWidth = 841;
constexpr int kImageHeight = 401;
constexpr int kWheelStepsPerNotch = 3;
// The bars' positions at the map's far limits; beyond them a bar grows up to
// this many times as far.
constexpr int kBarEnd = 100;
constexpr int kBarReach = 100 * kBarEnd;

// As designed: the range starts at -5 until start-up sets it; the bar moves
// one step at a time and has the smallest thumb.
QScrollBar* MakeScrollBar(const char* name, Qt::Orientation orientation) {
  auto* bar = Named(name, new QScrollBar(orientation));
  bar->setRange(-5, 100);
  bar->setValue(0);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

}  // namespace

MapView::MapView(MapDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      image_(Named("imMap", new ImageControl(kImageWidth, kImageHeight))),
      horizontal_(MakeScrollBar("ScrollBarHor", Qt::Horizontal)),
      vertical_(MakeScrollBar("ScrollBarVert", Qt::Vertical)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(image_, 0, 0);
  layout->addWidget(vertical_, 0, 1);
  layout->addWidget(horizontal_, 1, 0);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(0, 1);
  image_->installEventFilter(this);

  auto guarded = [this](auto body) {
    return [this, body](auto... arguments) { Guarded(this, [&] { body(arguments...); }); };
  };
  connect(image_, &ImageControl::MouseMoved, this,
          guarded([this](int x, int y) { PointerMoved(x, y); }));
  connect(image_, &ImageControl::MouseLeft, this, guarded([this] {
            hover_.reset();
            ShowLayers();
            emit HoverChanged();
          }));
  connect(
      image_, &ImageControl::Clicked, this,
      guarded([this](int x, int y, Qt::KeyboardModifiers modifiers) { Clicked(x, y, modifiers); }));
  connect(image_, &ImageControl::Pressed, this,
          guarded([this](int x, int y, Qt::KeyboardModifiers modifiers) {
            tool_->Pressed(LocationAt(x, y), modifiers);
          }));
  connect(image_, &ImageControl::Released, this,
          guarded([this](int x, int y, bool) { tool_->Released(LocationAt(x, y)); }));
  connect(image_, &ImageControl::Panned, this, guarded([this](int dx, int dy) {
            axes_.Pan(dx, dy);
            AxesMoved();
          }));
  connect(image_, &ImageControl::Wheel, this,
          guarded([this](double steps, Qt::KeyboardModifiers modifiers, int x, int y) {
            WheelTurned(steps, modifiers, x, y);
          }));
  connect(image_, &ImageControl::Resized, this, guarded([this](int, int) {
            axes_.Resized(image_->Height(), image_->Scale());
            document_.Map().Redraw();
            emit OriginChanged();
            FollowPointer();
          }));
  connect(image_, &ImageControl::CursorKey, this,
          guarded([this](int dx, int dy) { MoveKeyboardCursor(dx, dy); }));
  connect(image_, &ImageControl::Activated, this,
          guarded([this] { tool_->Clicked(keyboard_cursor_, Qt::NoModifier); }));
  connect(horizontal_, &QScrollBar::valueChanged, this,
          guarded([this](int) { ScrollBarHorChange(); }));
  connect(vertical_, &QScrollBar::valueChanged, this,
          guarded([this](int) { ScrollBarVertChange(); }));
}

TZRMap& MapView::Shown() const {
  return other_map_ != nullptr ? *other_map_ : document_.Map();
}

std::optional<Location> MapView::LocationAt(int x, int y) const {
  try {
    return ScreenToLocation(axes_.Axes(), document_.Map().LocationSize(), x, y);
  } catch (const platform::Error&) {
    return std::nullopt;
  }
}

ViewPlace MapView::PlaceFor(const TZRMap& loaded) const {
  ViewPlace place = loaded.Version() >= 2 ? axes_.PlaceOf(*loaded.AxesSystem()) : axes_.Place();
  // A bar away from its start puts the map's own corner there, as the bar
  // at its start would.
  if (horizontal_->value() != 0) {
    place.anchor_x = 0;
    place.file_origin_x = 0;
  }
  if (vertical_->value() != kBarEnd) {
    place.anchor_y = 0;
    place.file_origin_y =
        static_cast<std::int32_t>(std::lround(image_->Height() / image_->Scale()));
  }
  return place;
}

QPoint MapView::LogicalOrigin() const {
  const double scale = image_->Scale();
  return QPoint(static_cast<int>(std::lround(axes_.Axes().OriginX() / scale)),
                static_cast<int>(std::lround(axes_.Axes().OriginY() / scale)));
}

void MapView::SetTool(Tool& tool) {
  tool_ = &tool;
  image_->setCursor(tool.Pointer());
  ShowLayers();
}

void MapView::SetGridShown(bool shown) {
  grid_shown_ = shown;
  ShowLayers();
}

void MapView::SetReach(std::shared_ptr<const play::LiveReach> reach, std::vector<Location> path) {
  reach_ = std::move(reach);
  path_ = std::move(path);
  ShowLayers();
}

void MapView::ShowMap(TZRMap* map) {
  if (map != nullptr) {
    document_.Map().SetImage(nullptr);
    image_->SetMap(map);
    map->SetImage(image_);
  } else {
    if (other_map_ != nullptr) other_map_->SetImage(nullptr);
    image_->SetMap(&document_.Map());
    document_.Map().SetImage(image_);
  }
  other_map_ = map;
}

void MapView::Attach(TZRMap& map) {
  map.SetAxesSystem(&axes_.Axes());
  map.SetImage(image_);
}

void MapView::AxesMoved() {
  document_.Map().Redraw();
  emit OriginChanged();
  FollowWithScrollBars();
  FollowPointer();
}

// The map moved under a pointer that stayed: the outline follows the map.
void MapView::FollowPointer() {
  const bool inside =
      mouse_x_ >= 0 && mouse_y_ >= 0 && mouse_x_ < image_->Width() && mouse_y_ < image_->Height();
  const std::optional<Location> hover =
      hover_ && inside ? LocationAt(mouse_x_, mouse_y_) : std::nullopt;
  const bool moved = hover != hover_;
  hover_ = hover;
  ShowLayers();
  if (moved) emit HoverChanged();
}

void MapView::ShowLayers() {
  if (tool_ == nullptr) return;
  ViewLayers layers;
  layers.grid = grid_shown_;
  layers.hover = hover_;
  if (keyboard_used_) layers.cursor = keyboard_cursor_;
  layers.reach = reach_;
  layers.path = path_;
  tool_->Overlay(layers);
  image_->SetLayers(std::move(layers));
}

// Within one location the outline, the tool and the status stay as they are.
void MapView::PointerMoved(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
  const std::optional<Location> hover = LocationAt(x, y);
  if (hover == hover_) return;
  hover_ = hover;
  tool_->Moved(hover_);
  ShowLayers();
  emit HoverChanged();
}

// A click acts where the button was released. The location is worked out
// before the tool is asked, so a location size of 0 fails with every tool.
void MapView::Clicked(int x, int y, Qt::KeyboardModifiers modifiers) {
  PointerMoved(x, y);
  if (!tool_->TakesClicks()) return;
  tool_->Clicked(ScreenToLocation(axes_.Axes(), document_.Map().LocationSize(), mouse_x_, mouse_y_),
                 modifiers);
}

// While a tool takes keys from the menus (play mode's steering), they reach
// it before the picture's own handling.
bool MapView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched != image_ || tool_ == nullptr ||
      (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
       type != QEvent::ShortcutOverride)) {
    return QWidget::eventFilter(watched, event);
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (type == QEvent::ShortcutOverride) {
    if (!tool_->TakesKey(key.key())) return false;
    event->accept();
    return true;
  }
  bool handled = false;
  Guarded(this, [&] {
    handled = type == QEvent::KeyPress ? tool_->KeyPressed(key) : tool_->KeyReleased(key);
  });
  return handled;
}

void MapView::ZoomAround(int steps, int x, int y) {
  const int level =
      std::clamp(axes_.ZoomLevel() + steps, ViewAxes::kMinZoomLevel, ViewAxes::kMaxZoomLevel);
  if (level == axes_.ZoomLevel() || !axes_.Zoom(level, x, y)) return;
  AxesMoved();
}

void MapView::ZoomBy(int steps) {
  ZoomAround(steps, image_->Width() / 2, image_->Height() / 2);
}

// A notch moves the map as far as three steps of a bar do, wherever the
// view stands; Shift turns it sideways and Ctrl zooms around the pointer.
void MapView::WheelTurned(double steps, Qt::KeyboardModifiers modifiers, int x, int y) {
  const int notches = static_cast<int>(std::lround(steps));
  if (notches == 0) return;
  if (modifiers.testFlag(Qt::ControlModifier)) {
    ZoomAround(notches > 0 ? 1 : -1, x, y);
    return;
  }
  const TZRMap& map = document_.Map();
  if (modifiers.testFlag(Qt::ShiftModifier)) {
    const std::int32_t step = platform::WrapSub(0, HorizontalOrigin(map, kWheelStepsPerNotch));
    axes_.Pan(platform::WrapMul(notches, step), 0);
  } else {
    const std::int32_t step = VerticalOrigin(map, kWheelStepsPerNotch, 0);
    axes_.Pan(0, platform::WrapMul(notches, step));
  }
  AxesMoved();
}

void MapView::ResetScrollBars() {
  horizontal_->setMinimum(0);
  horizontal_->setValue(0);
  horizontal_->setMaximum(kBarEnd);
  vertical_->setMinimum(0);
  vertical_->setMaximum(kBarEnd);
  vertical_->setValue(kBarEnd);
}

void MapView::ScrollBarHorChange() {
  axes_.SetOriginX(HorizontalOrigin(document_.Map(), horizontal_->value()));
  document_.Map().Redraw();
  emit OriginChanged();
  FollowPointer();
}

void MapView::ScrollBarVertChange() {
  axes_.Axes().SetOriginY(
      VerticalOrigin(document_.Map(), vertical_->maximum() - vertical_->value(), image_->Height()));
  document_.Map().Redraw();
  emit OriginChanged();
  ShowLayers();
}

// A bar grows beyond 0..100 when the view stands beyond the map's limits,
// so that its thumb shows where.
void MapView::FollowWithScrollBars() {
  const TZRMap& map = document_.Map();
  const TZRAxesSystem& axes = axes_.Axes();
  auto position = [](long double shift, long double span) {
    if (!(span > 0)) return 0;
    const long double steps = std::round(shift / span * kBarEnd);
    return static_cast<int>(std::clamp<long double>(steps, -kBarReach, kBarReach));
  };
  const long double across =
      static_cast<long double>(map.MaxX()) * map.LocationSize() / std::fabs(axes.ScaleX());
  const long double up =
      static_cast<long double>(map.MaxY()) * map.LocationSize() / std::fabs(axes.ScaleY());
  const int to_right = position(-static_cast<long double>(axes.OriginX()), across);
  const int from_bottom = position(static_cast<long double>(axes.OriginY()) - image_->Height(), up);
  const QSignalBlocker block_horizontal(horizontal_);
  const QSignalBlocker block_vertical(vertical_);
  horizontal_->setRange(std::min(0, to_right), std::max(kBarEnd, to_right));
  horizontal_->setValue(to_right);
  vertical_->setRange(std::min(0, kBarEnd - from_bottom), std::max(kBarEnd, kBarEnd - from_bottom));
  vertical_->setValue(kBarEnd - from_bottom);
}

// A step on the screen is a step in the map as the axes turn it: with the
// editor's axes map y grows upward, so Up is one row more.
void MapView::MoveKeyboardCursor(int dx, int dy) {
  const int column_step = axes_.Axes().ScaleX() < 0 ? -dx : dx;
  const int row_step = axes_.Axes().ScaleY() < 0 ? -dy : dy;
  keyboard_cursor_ = {platform::WrapAdd(keyboard_cursor_.x, column_step),
                      platform::WrapAdd(keyboard_cursor_.y, row_step)};
  keyboard_used_ = true;
  ShowLayers();
}

}  // namespace editor
