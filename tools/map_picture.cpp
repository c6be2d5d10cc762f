#include "tools/map_picture.h"

#include <QPainter>

#include "qtimage/grid_layer.h"
#include "qtimage/qimage_canvas.h"
#include "qtimage/undrawable_marks.h"
#include "zorvan-map/map/undrawable_objects.h"

QImage MapPicture(TZRMap& map, int width, int height, bool grid,
                  std::vector<const TZRLocationObject*>& undrawable) {
  qtimage::QImageCanvas image(width, height);
  map.SetSkipsUndrawable(true);
  map.SetImage(&image);
  map.SetImage(nullptr);
  QImage picture =
      grid ? qtimage::OverLayer(image.Picture(), qtimage::GridLayer(image.Picture().size(), map))
           : image.Picture();
  undrawable = UndrawableObjects(map);
  if (!undrawable.empty()) {
    QPainter painter(&picture);
    qtimage::PaintUndrawableMarks(painter, map, undrawable);
  }
  return picture;
}
