#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "zorvan-map/map/location_object.h"

namespace editor {

class MapDocument;

// The objects of the document's map that cannot draw themselves (a plain
// TZRUnit): the map leaves them out of its picture and the view marks each.
// The list follows every step and every map put in place, before anyone
// else hears of them, so no one holds an object that is gone.
class UndrawableWatch : public QObject {
  Q_OBJECT

 public:
  explicit UndrawableWatch(MapDocument& document, QObject* parent = nullptr);

  const std::vector<const TZRLocationObject*>& Objects() const { return objects_; }
  // "1 объект не может быть нарисован: TZRUnit"; empty when all can be.
  QString Summary() const;

 signals:
  void Changed();

 private:
  void Refresh();

  MapDocument& document_;
  std::vector<const TZRLocationObject*> objects_;
};

}  // namespace editor
