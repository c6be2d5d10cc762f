#include "tools/map_picture.h"

#include <QPainter>

#include "qtimage/grid_layer.h"
#include "qtimage/qimage_canvas.h"
#include "qtimage/undrawable_marks.h"

QImage MapPicture(TZRMap& map, int width, int height, bool grid,
                  std::vector<const TZRLocationObject*>& undrawable) {
  qtimage::QImageCanvas image(width, height);
  map.SetSkipsUndrawable(true);
  // A record of the first version keeps no axes: the map is drawn as the
  // editor shows it at start-up, the origin at the picture's bottom left
  // corner and map y growing upward.
  if (map.Version() < 2 && map.AxesSystem() != nullptr) {
    TZRAxesSystem& axes = *map.AxesSystem();
    axes.SetOriginX(0);
    axes.SetOriginY(height);
    axes.SetScaleX(1.0);
    axes.SetScaleY(-1.0);
  }
  if (const TZRAxesSystem* axes = map.AxesSystem()) {
    // The paint finds the undrawable objects on its way: no pass of its own
    // over a large map.
    undrawable = map.PaintOn(image, *axes);
  } else {
    image.FillRect(0, 0, width, height);
    undrawable.clear();
  }
  QImage picture =
      grid ? qtimage::OverLayer(image.Picture(), qtimage::GridLayer(image.Picture().size(), map))
           : image.Picture();
  if (!undrawable.empty()) {
    QPainter painter(&picture);
    qtimage::PaintUndrawableMarks(painter, map, undrawable);
  }
  return picture;
}
