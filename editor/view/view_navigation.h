#pragma once

#include <QObject>
#include <QPoint>

#include "editor/view/view_axes.h"
#include "editor/view/view_scroll_bars.h"
#include "editor/view/view_zoom.h"

class QWidget;
class TZRMap;

namespace editor {

class ImageControl;
class MapDocument;

// Where the view stands over the map: the axes the map is drawn through,
// the zoom, the two scroll bars and the wheel. Each move repaints the map
// and is announced once.
class ViewNavigation : public QObject {
  Q_OBJECT

 public:
  // The bars are made as children of `bars_parent`, which lays them out.
  ViewNavigation(MapDocument& document, ImageControl& image, QWidget& bars_parent);

  ViewAxes& Axes() { return axes_; }
  const ViewAxes& Axes() const { return axes_; }
  // The axes the document's map is drawn through.
  TZRAxesSystem& AxesSystem() { return axes_.Axes(); }
  const TZRAxesSystem& AxesSystem() const { return axes_.Axes(); }
  const ViewScrollBars& Bars() const { return bars_; }
  // Where a map read from a file is shown: at its own axes (older records
  // hold none: the view's) and the view's zoom, at the map's corner along a
  // bar that stands away from its start.
  ViewPlace PlaceFor(const TZRMap& loaded) const;
  // The origin in logical pixels, as the user is shown it.
  QPoint LogicalOrigin() const;

  // Zoom by `steps` levels (clamped) keeping the map point under picture
  // pixel (x, y) where it is; ZoomBy keeps the middle of the picture.
  void ZoomAround(int steps, int x, int y);
  void ZoomBy(int steps);
  // Zooms and pans so that the map's limits fill the picture, in its middle.
  void ShowWholeMap();
  // A notch moves the map as far as three steps of a bar do, wherever the
  // view stands; Shift turns it sideways and Ctrl zooms around (x, y).
  void Wheel(double steps, Qt::KeyboardModifiers modifiers, int x, int y);
  // Moves the map by device pixels, as a drag with the middle button does.
  void Pan(int dx, int dy);
  // The picture's size or display scale changed; the map point at its
  // bottom left corner stays.
  void Resized();
  // The bars at their start positions; a bar whose position changes moves
  // the origin, one already there leaves it.
  void ResetScrollBars();

 signals:
  // The axes moved and the map was repainted through them.
  void Moved();

 private:
  // The bars follow a move that did not come from them.
  void MovedByView();
  void Repaint();

  MapDocument& document_;
  ImageControl& image_;
  ViewScrollBars bars_;
  ViewAxes axes_;
  ViewZoom zoom_;
};

}  // namespace editor
