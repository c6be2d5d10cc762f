/*
 * Joins the picture, the navigation, the pointer and the active tool. Signals from the picture's
 * input first update the pointer or the navigation, then reach the tool, and ShowLayers() gathers
 * the result into one ViewLayers for the image. The tool is held by pointer and has to outlive its
 * use here. SetTool() must come before any pointer input, because those handlers use the tool
 * without a check; navigation and layer updates may come earlier.
 */
#include "editor/view/map_view.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <optional>
#include <utility>

#include "editor/document/map_document.h"
#include "editor/exception_guard.h"
#include "editor/named.h"
#include "editor/tools/tool.h"
#include "editor/view/screen_to_location.h"
#include "editor/view/undrawable_watch.h"

namespace editor {
namespace {

constexpr int kImageWidth = 841;
constexpr int kImageHeight = 401;

}  // namespace

// The members depend on each other in their order of declaration: navigation_ takes the image, and
// pointer_ takes both the image and the axes of navigation_. The image and the bars get their
// parent from the layout.
MapView::MapView(MapDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      image_(Named("imMap", new ImageControl(kImageWidth, kImageHeight))),
      navigation_(document, *image_, *this),
      pointer_(document, navigation_.AxesSystem(), *image_),
      undrawable_(new UndrawableWatch(document, this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(image_, 0, 0);
  layout->addWidget(&navigation_.Bars().Vertical(), 0, 1);
  layout->addWidget(&navigation_.Bars().Horizontal(), 1, 0);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(0, 1);
  // Qt runs the filter installed last first, and the image's PictureInput installed its own on
  // construction. The tool therefore sees a key before the arrows and Enter are handled there.
  image_->installEventFilter(this);

  // Wraps a handler so that its body runs inside Guarded(), as Qt does not support exceptions
  // leaving a slot. The body is held by value because the connection outlives this constructor.
  auto guarded = [this](auto body) {
    return [this, body](auto... arguments) { Guarded(this, [&] { body(arguments...); }); };
  };
  PictureInput& input = image_->Input();
  connect(undrawable_, &UndrawableWatch::Changed, this, guarded([this] { ShowLayers(); }));
  connect(&navigation_, &ViewNavigation::Moved, this, guarded([this] {
    emit OriginChanged();
    FollowPointer();
  }));
  connect(&input, &PictureInput::MouseMoved, this,
          guarded([this](int x, int y) { PointerMoved(x, y); }));
  connect(&input, &PictureInput::MouseLeft, this, guarded([this] {
    tool_->PointedAt(std::nullopt);
    pointer_.Left();
    ShowLayers();
    emit HoverChanged();
  }));
  connect(
      &input, &PictureInput::Clicked, this,
      guarded([this](int x, int y, Qt::KeyboardModifiers modifiers) { Clicked(x, y, modifiers); }));
  connect(&input, &PictureInput::Pressed, this,
          guarded([this](int x, int y, Qt::KeyboardModifiers modifiers) {
            // Noted before the tool hears of the press, which may itself lead to another tool
            // being set.
            pressed_tool_ = tool_;
            const std::optional<LocationPoint> point = pointer_.PointAt(x, y);
            tool_->PointedAt(point);
            tool_->Pressed(point ? std::optional(point->location) : std::nullopt, modifiers);
          }));
  connect(&input, &PictureInput::Released, this,
          guarded([this](int x, int y, bool) { tool_->Released(pointer_.LocationAt(x, y)); }));
  connect(&input, &PictureInput::Panned, this,
          guarded([this](int dx, int dy) { navigation_.Pan(dx, dy); }));
  connect(&input, &PictureInput::Wheel, this,
          guarded([this](double steps, Qt::KeyboardModifiers modifiers, int x, int y) {
            navigation_.Wheel(steps, modifiers, x, y);
          }));
  connect(image_, &ImageControl::Resized, this,
          guarded([this](int, int) { navigation_.Resized(); }));
  connect(&input, &PictureInput::CursorKey, this, guarded([this](int dx, int dy) {
    pointer_.MoveKeyboardCursor(dx, dy);
    ShowLayers();
  }));
  connect(&input, &PictureInput::Activated, this,
          guarded([this] { tool_->Clicked(pointer_.KeyboardCursor(), Qt::NoModifier); }));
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
    // The document's map gives up the image before the other map gets it, so the two do not paint
    // on one picture.
    document_.Map().SetImage(nullptr);
    image_->SetMap(map);
    map->SetImage(image_);
  } else {
    // The map shown until now is still used here, so it must live until ShowMap(nullptr) has
    // returned.
    if (other_map_ != nullptr) other_map_->SetImage(nullptr);
    image_->SetMap(&document_.Map());
    document_.Map().SetImage(image_);
  }
  other_map_ = map;
}

void MapView::FollowPointer() {
  const bool moved = pointer_.Follow();
  if (tool_ != nullptr) {
    // The tool is told even when the location is the same, since the point within it may have
    // changed.
    tool_->PointedAt(pointer_.Point());
  }
  ShowLayers();
  if (moved) emit HoverChanged();
}

void MapView::ShowLayers() {
  if (tool_ == nullptr) return;
  // Built afresh on each call, so no layer lingers from an earlier state. Calling often is cheap:
  // the image ignores layers equal to those it has.
  ViewLayers layers;
  layers.grid = grid_shown_;
  layers.hover = pointer_.Hover();
  if (pointer_.KeyboardUsed()) layers.cursor = pointer_.KeyboardCursor();
  layers.reach = reach_;
  // Play shows a map of its own, whose objects are not the document's.
  if (other_map_ == nullptr) layers.undrawable = undrawable_->Objects();
  layers.path = path_;
  // The tool comes last, so it can add to or replace what the view has filled in.
  tool_->Overlay(layers);
  image_->SetLayers(std::move(layers));
}

// Within one location only the tool hears of the move (it may draw where in
// the location the pointer is); the outline and the status stay as they are.
void MapView::PointerMoved(int x, int y) {
  const bool moved = pointer_.MovedTo(x, y);
  tool_->PointedAt(pointer_.Point());
  if (!moved) return;
  tool_->Moved(pointer_.Hover());
  ShowLayers();
  emit HoverChanged();
}

// A click acts where the button was released. The location is worked out
// before the tool is asked, so a location size of 0 fails with every tool.
void MapView::Clicked(int x, int y, Qt::KeyboardModifiers modifiers) {
  // The hover catches up with the place of release before the tool acts on the click.
  PointerMoved(x, y);
  // Released arrives before Clicked, so a tool that was replaced on release no longer matches here
  // and its click is dropped.
  if (tool_ != pressed_tool_ || !tool_->TakesClicks()) return;
  tool_->Clicked(ScreenToLocation(navigation_.AxesSystem(), document_.Map().LocationSize(), x, y),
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
  // Accepting the override makes Qt deliver the key as an ordinary key press instead of triggering
  // a menu shortcut; the press then comes through this filter again.
  if (type == QEvent::ShortcutOverride) {
    if (!tool_->TakesKey(key)) return false;
    event->accept();
    return true;
  }
  // Stays false if the tool fails, and the key then goes on to the picture's own handling.
  bool handled = false;
  Guarded(this, [&] {
    handled = type == QEvent::KeyPress ? tool_->KeyPressed(key) : tool_->KeyReleased(key);
  });
  return handled;
}

}  // namespace editor
