#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "editor/view/image_control.h"
#include "editor/view/keyboard_cursor.h"
#include "editor/view/location_point.h"
#include "editor/view/view_axes.h"
#include "editor/view/view_layers.h"
#include "editor/view/view_scroll_bars.h"
#include "editor/view/view_zoom.h"

namespace editor {

class MapDocument;
class Tool;
class UndrawableWatch;

// The map as the user sees it: the picture the map paints on (imMap) with
// the two scroll bars, the axes the map is drawn through, zoom and pans, and
// the layers drawn around the map's own picture. It turns the pointer and
// the keys into location events for the active tool and never changes the
// document itself.
class MapView : public QWidget {
  Q_OBJECT

 public:
  explicit MapView(MapDocument& document, QWidget* parent = nullptr);

  ImageControl& Image() const { return *image_; }
  ViewAxes& Axes() { return axes_; }
  // The axes the document's map is drawn through.
  TZRAxesSystem& AxesSystem() { return axes_.Axes(); }
  // Where a map read from a file is shown: at its own axes (older records
  // hold none: the view's) and the view's zoom, at the map's corner along a
  // bar that stands away from its start.
  ViewPlace PlaceFor(const TZRMap& loaded) const;
  // The origin in logical pixels, as the user is shown it.
  QPoint LogicalOrigin() const;
  // The map shown: the document's, or another one put in its place.
  TZRMap& Shown() const;
  // The last pointer position over the picture, in picture pixels.
  std::int32_t MouseX() const { return mouse_x_; }
  std::int32_t MouseY() const { return mouse_y_; }
  std::optional<Location> Hover() const { return hover_; }
  // The objects of the document's map that the view marks.
  const UndrawableWatch& Undrawable() const { return *undrawable_; }
  // The location the keyboard acts on; it shows once the arrow keys are used.
  Location KeyboardCursor() const { return keyboard_cursor_.At(); }
  bool KeyboardUsed() const { return keyboard_cursor_.Used(); }
  // The location under picture pixel (x, y); nothing when the axes place none.
  std::optional<Location> LocationAt(int x, int y) const;
  // Where in its location picture pixel (x, y) lies; nothing as above.
  std::optional<LocationPoint> PointAt(int x, int y) const;

  void SetTool(Tool& tool);
  void SetGridShown(bool shown);
  void SetReach(std::shared_ptr<const play::LiveReach> reach, std::vector<Location> path);
  // Shows `map`, drawn through its own axes, in the document's map's place;
  // nullptr shows the document's map again.
  void ShowMap(TZRMap* map);
  // The document's map is drawn through the view's axes on its picture.
  void Attach(TZRMap& map);
  // The axes changed: the map paints anew, the bars and the labels follow.
  void AxesMoved();
  void ShowLayers();

  // Zoom by `steps` levels (clamped) keeping the map point under picture
  // pixel (x, y) where it is; ZoomBy keeps the middle of the picture.
  void ZoomAround(int steps, int x, int y);
  void ZoomBy(int steps);
  // Zooms and pans so that the map's limits fill the picture, in its middle.
  void ShowWholeMap();
  // The bars at their start positions; a bar whose position changes moves
  // the origin, one already there leaves it.
  void ResetScrollBars();
  void ScrollBarHorChange();
  void ScrollBarVertChange();

 signals:
  void OriginChanged();
  void HoverChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PointerMoved(int x, int y);
  void Clicked(int x, int y, Qt::KeyboardModifiers modifiers);
  void WheelTurned(double steps, Qt::KeyboardModifiers modifiers, int x, int y);
  void MoveKeyboardCursor(int dx, int dy);
  // The outline of the location under the pointer follows a map that moved.
  void FollowPointer();

  MapDocument& document_;
  ImageControl* image_;
  ViewScrollBars bars_;
  ViewAxes axes_;
  ViewZoom zoom_;
  UndrawableWatch* undrawable_;
  Tool* tool_ = nullptr;
  // The tool the last press went to: the click that ends the press is its
  // alone, and goes nowhere once its release ended the tool's action.
  const Tool* pressed_tool_ = nullptr;
  TZRMap* other_map_ = nullptr;
  std::int32_t mouse_x_ = 0;
  std::int32_t mouse_y_ = 0;
  std::optional<Location> hover_;
  editor::KeyboardCursor keyboard_cursor_;
  bool grid_shown_ = false;
  std::shared_ptr<const play::LiveReach> reach_;
  std::vector<Location> path_;
};

}  // namespace editor
