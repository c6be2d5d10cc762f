#include "editor/view/map_view.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/document/map_document.h"
#include "editor/exception_guard.h"
#include "editor/named.h"
#include "editor/tools/tool.h"
#include "editor/view/display_axes.h"
#include "editor/view/scroll_origin.h"
#include "editor/view/undrawable_watch.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

constexpr int kImageWidth = 841;
constexpr int kImageHeight = 401;
constexpr int kWheelStepsPerNotch = 3;

}  // namespace

MapView::MapView(MapDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      image_(Named("imMap", new ImageControl(kImageWidth, kImageHeight))),
      bars_(*this),
      zoom_(axes_, *image_),
      undrawable_(new UndrawableWatch(document, this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(image_, 0, 0);
  layout->addWidget(&bars_.Vertical(), 0, 1);
  layout->addWidget(&bars_.Horizontal(), 1, 0);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(0, 1);
  image_->installEventFilter(this);

  auto guarded = [this](auto body) {
    return [this, body](auto... arguments) { Guarded(this, [&] { body(arguments...); }); };
  };
  PictureInput& input = image_->Input();
  connect(undrawable_, &UndrawableWatch::Changed, this, guarded([this] { ShowLayers(); }));
  connect(&input, &PictureInput::MouseMoved, this,
          guarded([this](int x, int y) { PointerMoved(x, y); }));
  connect(&input, &PictureInput::MouseLeft, this, guarded([this] {
    tool_->PointedAt(std::nullopt);
    hover_.reset();
    ShowLayers();
    emit HoverChanged();
  }));
  connect(
      &input, &PictureInput::Clicked, this,
      guarded([this](int x, int y, Qt::KeyboardModifiers modifiers) { Clicked(x, y, modifiers); }));
  connect(&input, &PictureInput::Pressed, this,
          guarded([this](int x, int y, Qt::KeyboardModifiers modifiers) {
            pressed_tool_ = tool_;
            tool_->PointedAt(PointAt(x, y));
            tool_->Pressed(LocationAt(x, y), modifiers);
          }));
  connect(&input, &PictureInput::Released, this,
          guarded([this](int x, int y, bool) { tool_->Released(LocationAt(x, y)); }));
  connect(&input, &PictureInput::Panned, this, guarded([this](int dx, int dy) {
    axes_.Pan(dx, dy);
    AxesMoved();
  }));
  connect(&input, &PictureInput::Wheel, this,
          guarded([this](double steps, Qt::KeyboardModifiers modifiers, int x, int y) {
            WheelTurned(steps, modifiers, x, y);
          }));
  connect(image_, &ImageControl::Resized, this, guarded([this](int, int) {
            axes_.Resized(image_->Height(), image_->Scale());
            document_.Map().Redraw();
            emit OriginChanged();
            FollowPointer();
          }));
  connect(&input, &PictureInput::CursorKey, this,
          guarded([this](int dx, int dy) { MoveKeyboardCursor(dx, dy); }));
  connect(&input, &PictureInput::Activated, this,
          guarded([this] { tool_->Clicked(keyboard_cursor_.At(), Qt::NoModifier); }));
  connect(&bars_.Horizontal(), &QScrollBar::valueChanged, this,
          guarded([this](int) { ScrollBarHorChange(); }));
  connect(&bars_.Vertical(), &QScrollBar::valueChanged, this,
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

std::optional<LocationPoint> MapView::PointAt(int x, int y) const {
  try {
    return ScreenToLocationPoint(axes_.Axes(), document_.Map().LocationSize(), x, y);
  } catch (const platform::Error&) {
    return std::nullopt;
  }
}

ViewPlace MapView::PlaceFor(const TZRMap& loaded) const {
  ViewPlace place = loaded.Version() >= 2 ? axes_.PlaceOf(*loaded.AxesSystem()) : axes_.Place();
  // A bar away from its start puts the map's own corner there, as the bar
  // at its start would.
  if (!bars_.HorizontalAtStart()) {
    place.anchor_x = 0;
    place.file_origin_x = 0;
  }
  if (!bars_.VerticalAtStart()) {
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
  bars_.Follow(document_.Map(), axes_.Axes(), image_->Height());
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
  if (tool_ != nullptr) tool_->PointedAt(hover ? PointAt(mouse_x_, mouse_y_) : std::nullopt);
  ShowLayers();
  if (moved) emit HoverChanged();
}

void MapView::ShowLayers() {
  if (tool_ == nullptr) return;
  ViewLayers layers;
  layers.grid = grid_shown_;
  layers.hover = hover_;
  if (keyboard_cursor_.Used()) layers.cursor = keyboard_cursor_.At();
  layers.reach = reach_;
  // Play shows a map of its own, whose objects are not the document's.
  if (other_map_ == nullptr) layers.undrawable = undrawable_->Objects();
  layers.path = path_;
  tool_->Overlay(layers);
  image_->SetLayers(std::move(layers));
}

// Within one location only the tool hears of the move (it may draw where in
// the location the pointer is); the outline and the status stay as they are.
void MapView::PointerMoved(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
  tool_->PointedAt(PointAt(x, y));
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
  if (tool_ != pressed_tool_ || !tool_->TakesClicks()) return;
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
  if (zoom_.ZoomAround(document_.Map(), steps, x, y)) AxesMoved();
}

void MapView::ZoomBy(int steps) {
  ZoomAround(steps, image_->Width() / 2, image_->Height() / 2);
}

void MapView::ShowWholeMap() {
  if (zoom_.ShowWholeMap(document_.Map())) AxesMoved();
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
  bars_.Reset();
}

void MapView::ScrollBarHorChange() {
  axes_.SetOriginX(bars_.HorizontalOrigin(document_.Map()));
  document_.Map().Redraw();
  emit OriginChanged();
  FollowPointer();
}

void MapView::ScrollBarVertChange() {
  axes_.Axes().SetOriginY(bars_.VerticalOrigin(document_.Map(), image_->Height()));
  document_.Map().Redraw();
  emit OriginChanged();
  ShowLayers();
}

void MapView::MoveKeyboardCursor(int dx, int dy) {
  const Location middle =
      LocationAt(image_->Width() / 2, image_->Height() / 2).value_or(keyboard_cursor_.At());
  keyboard_cursor_.Move(dx, dy, axes_.Axes(), document_.Map().LocationSize(), image_->Width(),
                        image_->Height(), middle);
  ShowLayers();
}

}  // namespace editor
