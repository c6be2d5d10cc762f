#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "editor/view/screen_to_location.h"
#include "zorvan-map/map/location_object.h"
#include "zorvan-map/platform/class_registry.h"

namespace editor {

class MapDocument;

// The objects of the document's map that cannot draw themselves (a plain
// TZRUnit): the map leaves them out of its picture and the view marks each.
// The list follows every step and every map put in place, before anyone
// else hears of them, so no one holds an object that is gone; after a step
// it looks only at the locations the step names.
class UndrawableWatch : public QObject {
  Q_OBJECT

 public:
  explicit UndrawableWatch(MapDocument& document, QObject* parent = nullptr);

  // Shared with the view's layers: they compare it at every hover.
  const std::shared_ptr<const std::vector<const TZRLocationObject*>>& Objects() const {
    return objects_;
  }
  // "1 объект не может быть нарисован: TZRUnit"; empty when all can be.
  const QString& Summary() const { return summary_; }

 signals:
  void Changed();

 private:
  void Refresh();
  void Follow(const std::vector<Location>& changed);
  // Whether objects of the object's class cannot draw themselves.
  bool Undrawable(const TZRLocationObject& object);
  void Show(std::vector<const TZRLocationObject*> found);

  MapDocument& document_;
  std::shared_ptr<const std::vector<const TZRLocationObject*>> objects_ =
      std::make_shared<const std::vector<const TZRLocationObject*>>();
  // Made when the list changes: the status line asks for it at every hover.
  QString summary_;
  // The classes judged so far.
  std::vector<std::pair<const platform::ClassDescriptor*, bool>> classes_;
};

}  // namespace editor
