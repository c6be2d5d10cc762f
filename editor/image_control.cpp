/*
 * Keeps the picture the map paints on, shows it with the view's layers on top and turns raw
 * pointer, wheel and key events into signals. Painting goes through GetCanvas, which schedules one
 * repaint; paintEvent then draws the layers on a separate image, so they never enter the picture
 * itself. Resizing or a new pixel ratio leads to Reallocate, which swaps the picture and reports
 * the old size. Positions leave the control in picture pixels, not in the logical pixels Qt
 * delivers.
 */
#include "editor/image_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>
#include <cmath>

#include "platform/error.h"
#include "qtimage/grid_layer.h"

namespace editor {
namespace {

// The colours with a fourth number are translucent: that number is the alpha, so the map stays
// visible under the drag area and the reach shading.
const QColor kHoverColour(0, 120, 215);
const QColor kCursorColour(0, 150, 60);
const QColor kDragColour(0, 120, 215, 48);
const QColor kPreviewColour(0, 120, 215);
const QColor kReachColour(60, 200, 90, 70);
const QColor kPathColour(220, 90, 0);
const QColor kUnitColour(200, 40, 40);
// Shading more locations than this is left out rather than slow a repaint.
constexpr std::int64_t kMostShadedLocations = 1 << 20;

// The edge of the outline on which a side lies, as the axes turn it: with map
// y growing upward the top side is the outline's upper edge.
QLine SideLine(const QRect& outline, TZRSide side, bool y_up, bool x_right) {
  // Left and right swap when map x runs leftward on the screen, and top and bottom swap when map y
  // runs downward. The outline itself is always in screen order.
  const int left = x_right ? outline.left() : outline.right();
  const int right = x_right ? outline.right() : outline.left();
  const int top = y_up ? outline.top() : outline.bottom();
  const int bottom = y_up ? outline.bottom() : outline.top();
  switch (side) {
    case sideLeft:
      return {left, outline.top(), left, outline.bottom()};
    case sideRight:
      return {right, outline.top(), right, outline.bottom()};
    case sideTop:
      return {outline.left(), top, outline.right(), top};
    case sideBottom:
      return {outline.left(), bottom, outline.right(), bottom};
  }
  return {};
}

}  // namespace

ImageControl::ImageControl(int width, int height, QWidget* parent)
    : QWidget(parent),
      picture_(1, 1),
      map_width_(1),
      map_height_(1),
      size_hint_(width, height + 1) {
  setMinimumSize(64, 48);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  resize(size_hint_);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Qt holds back the resize event of a widget not yet shown, so the first real picture is made
  // here. It always replaces the 1 x 1 one, because Reallocate asks for a height of at least 2.
  Reallocate();
}

// update_asked_ stays set until paintEvent clears it, so a hundred calls during one map painting
// cost a single update().
platform::Canvas& ImageControl::GetCanvas() {
  if (!update_asked_) {
    update_asked_ = true;
    update();
  }
  return canvas_;
}

void ImageControl::MarginCanvas::FillRect(int left, int top, int right, int bottom) {
  // The map fills its whole image before it draws: the margin goes with it.
  if (left <= 0 && top <= 0 && right >= owner_.map_width_ && bottom >= owner_.map_height_) {
    bottom = owner_.picture_.Height();
  }
  owner_.picture_.FillRect(left, top, right, bottom);
}

void ImageControl::MarginCanvas::MoveTo(int x, int y) {
  owner_.picture_.MoveTo(x, y);
}

void ImageControl::MarginCanvas::LineTo(int x, int y) {
  owner_.picture_.LineTo(x, y);
}

void ImageControl::MarginCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  owner_.picture_.Ellipse(x1, y1, x2, y2);
}

// Cuts the margin off: callers get just the part that the map regards as its image.
QImage ImageControl::Picture() const {
  return picture_.Picture().copy(0, 0, map_width_, map_height_);
}

// The pointer is kept and read again at each paint, so a map that takes the place of another has
// to be set here before the next repaint.
void ImageControl::SetMap(const TZRMap* map) {
  map_ = map;
  update();
}

// Equal layers cause no repaint, so callers may pass the full set on each pointer move.
void ImageControl::SetLayers(ViewLayers layers) {
  if (layers == layers_) return;
  layers_ = std::move(layers);
  update();
}

// Gives the screen rectangle of a location, corners sorted because an axis with a negative scale
// swaps them. Without a map or axes, or when the axes cannot place the location, the result is an
// empty rectangle, which callers test with isEmpty(). A location squeezed into one pixel is 1 x 1
// and does not count as empty.
QRect ImageControl::OutlineOf(Location location) const {
  if (map_ == nullptr || map_->AxesSystem() == nullptr) return {};
  const TZRAxesSystem& axes = *map_->AxesSystem();
  const double size = map_->LocationSize();
  try {
    const int x1 = axes.MapToScreenX(location.x * size);
    // Adding 1.0 keeps the sum in double, so the last column of the integer range does not
    // overflow.
    const int x2 = axes.MapToScreenX((location.x + 1.0) * size);
    const int y1 = axes.MapToScreenY(location.y * size);
    const int y2 = axes.MapToScreenY((location.y + 1.0) * size);
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2), std::max(y1, y2)));
  } catch (const platform::Error&) {
    return {};
  }
}

QImage ImageControl::Shown() const {
  QImage shown = layers_.grid && map_ != nullptr
                     ? qtimage::OverLayer(picture_.Picture(),
                                          qtimage::GridLayer(picture_.Picture().size(), *map_))
                     : picture_.Picture().copy();
  QPainter painter(&shown);
  PaintLayers(painter);
  return shown;
}

// Takes fractions of a location, so 2.5 is the middle of column 2. It tests neither map nor axes
// and lets platform::Error through; PaintLayers does both for it.
QPointF ImageControl::PointOf(double x, double y) const {
  const TZRAxesSystem& axes = *map_->AxesSystem();
  const double size = map_->LocationSize();
  return QPointF(axes.MapToScreenX(x * size), axes.MapToScreenY(y * size));
}

// Only the locations that show are asked whether they are reachable.
void ImageControl::PaintReach(QPainter& painter) const {
  if (!layers_.reach) return;
  const TZRAxesSystem& axes = *map_->AxesSystem();
  const double size = map_->LocationSize();
  // Written as a negation so that a NaN size is turned away as well as 0 and negative sizes,
  // before the divisions below.
  if (!(size > 0)) return;
  const double x1 = axes.ScreenToMapX(0) / size;
  const double x2 = axes.ScreenToMapX(picture_.Width()) / size;
  const double y1 = axes.ScreenToMapY(0) / size;
  const double y2 = axes.ScreenToMapY(picture_.Height()) / size;
  // Rounding outward takes in locations that show only in part. The limits are those of a 32-bit
  // integer, so the casts to std::int32_t below lose nothing.
  const double left = std::max(std::floor(std::min(x1, x2)), -2147483648.0);
  const double right = std::min(std::ceil(std::max(x1, x2)), 2147483647.0);
  const double bottom = std::max(std::floor(std::min(y1, y2)), -2147483648.0);
  const double top = std::min(std::ceil(std::max(y1, y2)), 2147483647.0);
  // The count is done in double, where huge ranges cannot overflow. 1024 x 1024 locations are
  // still shaded, 1025 x 1024 are not.
  if ((right - left + 1) * (top - bottom + 1) > kMostShadedLocations) return;
  // The counters are 64-bit because the upper bound may be the largest 32-bit value, which a
  // 32-bit counter could never pass.
  for (auto y = static_cast<std::int64_t>(bottom); y <= static_cast<std::int64_t>(top); ++y) {
    for (auto x = static_cast<std::int64_t>(left); x <= static_cast<std::int64_t>(right); ++x) {
      const play::Location at{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
      if (layers_.reach->Contains(at)) painter.fillRect(OutlineOf({at.x, at.y}), kReachColour);
    }
  }
}

// Later layers cover earlier ones: reach, path, unit, drag, preview, hover, then the keyboard
// cursor. Pen widths follow scale_, since the painter works in picture pixels.
void ImageControl::PaintLayers(QPainter& painter) const {
  if (map_ == nullptr || map_->AxesSystem() == nullptr) return;
  try {
    PaintReach(painter);
    // A path of one location has no line to draw. The 0.5 below leads the line through the middles
    // of the locations.
    if (layers_.path.size() > 1) {
      QPolygonF line;
      for (const Location& at : layers_.path) line << PointOf(at.x + 0.5, at.y + 0.5);
      painter.setPen(
          QPen(kPathColour, 3 * std::max(1.0, scale_), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(line);
    }
    if (layers_.unit) {
      const UnitShape& unit = *layers_.unit;
      // With map y growing upward the second corner lies above the first, which gives a negative
      // height until normalized() sorts the corners.
      const QRectF body =
          QRectF(PointOf(unit.x, unit.y), PointOf(unit.x + unit.width, unit.y + unit.height))
              .normalized();
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(QPen(Qt::black, std::max(1.0, scale_)));
      painter.setBrush(kUnitColour);
      painter.drawEllipse(body);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setBrush(Qt::NoBrush);
    }
  } catch (const platform::Error&) {
    // Axes that cannot place a location show no reach and no unit.
  }
  // Screen y grows downward, so a negative y scale means that map y grows upward.
  const bool y_up = map_->AxesSystem()->ScaleY() < 0;
  const bool x_right = map_->AxesSystem()->ScaleX() >= 0;
  const int thin = std::max(1, static_cast<int>(std::lround(scale_)));
  // Set again because an exception above may have skipped the reset, and a brush left over would
  // fill the outlines below.
  painter.setBrush(Qt::NoBrush);
  if (layers_.drag) {
    const LocationRect& drag = *layers_.drag;
    // Two opposite corner locations are enough: their union spans the whole area whichever way the
    // axes run. If either cannot be placed, nothing is drawn.
    const QRect corner1 = OutlineOf({drag.Left(), drag.Bottom()});
    const QRect corner2 = OutlineOf({drag.Right(), drag.Top()});
    if (!corner1.isEmpty() && !corner2.isEmpty()) {
      const QRect area = corner1.united(corner2);
      painter.fillRect(area, kDragColour);
      painter.setPen(QPen(kHoverColour, thin, Qt::DashLine));
      painter.drawRect(area);
    }
  }
  painter.setPen(QPen(kPreviewColour, 2 * thin));
  for (const auto& [location, sides] : layers_.preview) {
    const QRect outline = OutlineOf(location);
    if (outline.isEmpty()) continue;
    for (TZRSide side : kAllSides) {
      if (sides.Contains(side)) painter.drawLine(SideLine(outline, side, y_up, x_right));
    }
  }
  if (layers_.hover) {
    const QRect outline = OutlineOf(*layers_.hover);
    if (!outline.isEmpty()) {
      painter.setPen(QPen(kHoverColour, thin));
      painter.drawRect(outline);
      painter.setPen(QPen(kHoverColour, 3 * thin));
      for (TZRSide side : kAllSides) {
        if (layers_.hover_sides.Contains(side)) {
          painter.drawLine(SideLine(outline, side, y_up, x_right));
        }
      }
    }
  }
  // The outline depends on the focus, which is why both focus events ask for a repaint.
  if (layers_.cursor && hasFocus()) {
    const QRect outline = OutlineOf(*layers_.cursor);
    if (!outline.isEmpty()) {
      painter.setPen(QPen(kCursorColour, 2 * thin));
      painter.drawRect(outline);
    }
  }
}

void ImageControl::paintEvent(QPaintEvent*) {
  // Cleared before drawing, so a canvas taken from here on asks for a repaint of its own.
  update_asked_ = false;
  QPainter painter(this);
  // The target is in logical pixels and the image in device pixels. Reallocate has matched the
  // two, so the picture is not visibly stretched.
  painter.drawImage(QRectF(rect()), Shown());
}

// The picture follows the widget in device pixels; the map's image is the
// picture less the margin.
void ImageControl::Reallocate() {
  scale_ = devicePixelRatioF();
  const int margin = std::max(1, static_cast<int>(std::lround(scale_)));
  const int width = std::max(1, static_cast<int>(std::lround(this->width() * scale_)));
  // At least one row is left for the map below any margin, so map_height_ never reaches 0.
  const int height = std::max(margin + 1, static_cast<int>(std::lround(this->height() * scale_)));
  if (width == picture_.Width() && height == picture_.Height()) return;
  const int old_width = map_width_;
  const int old_height = map_height_;
  picture_ = qtimage::QImageCanvas(width, height);
  map_width_ = width;
  map_height_ = height - margin;
  // Sent after the swap, so a listener finds the new sizes in place and gets the old ones as
  // arguments. The new picture holds nothing of the old painting.
  emit Resized(old_width, old_height);
}

void ImageControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Reallocate();
}

QPoint ImageControl::PicturePoint(QPointF logical) const {
  // Flooring keeps a pointer just outside the image outside: -0.5 becomes -1, where a plain cast
  // would give column 0.
  return QPoint(static_cast<int>(std::floor(logical.x() * scale_)),
                static_cast<int>(std::floor(logical.y() * scale_)));
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = PicturePoint(event->position());
  if (pan_from_) {
    emit Panned(at.x() - pan_from_->x(), at.y() - pan_from_->y());
    // Each Panned carries just the step since the last one: a pointer going from 100 to 103 to 107
    // reports 3, then 4.
    pan_from_ = at;
  }
  emit MouseMoved(at.x(), at.y());
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
  const QPoint at = PicturePoint(event->position());
  if (event->button() == Qt::MiddleButton) {
    pan_from_ = at;
  } else if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    emit Pressed(at.x(), at.y(), event->modifiers());
  }
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    pan_from_.reset();
    return;
  }
  // A release without a press seen here, such as one left over from a closing dialog, is no click.
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const QPoint at = PicturePoint(event->position());
  const bool inside = rect().contains(event->position().toPoint());
  // Released is sent even outside the widget, so whoever follows a drag learns that it ended.
  // Clicked comes after it and needs the pointer inside.
  emit Released(at.x(), at.y(), inside);
  if (inside) emit Clicked(at.x(), at.y(), event->modifiers());
}

void ImageControl::wheelEvent(QWheelEvent* event) {
  const QPoint at = PicturePoint(event->position());
  QPoint angle = event->angleDelta();
  // Some systems turn Shift+wheel into a horizontal wheel themselves.
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  // Qt reports 120 for one notch of a common wheel, so a notch gives 1.0 and a fine step of 30
  // gives 0.25.
  emit Wheel(delta / 120.0, event->modifiers(), at.x(), at.y());
  event->accept();
}

void ImageControl::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit MouseLeft();
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      emit CursorKey(-1, 0);
      break;
    case Qt::Key_Right:
      emit CursorKey(1, 0);
      break;
    case Qt::Key_Up:
      emit CursorKey(0, -1);
      break;
    case Qt::Key_Down:
      emit CursorKey(0, 1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit Activated();
      break;
    default:
      // Keys not used here go to the base class, which ignores them so that the parent widget may
      // have them.
      QWidget::keyPressEvent(event);
  }
}

void ImageControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void ImageControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace editor
