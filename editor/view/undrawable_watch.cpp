#include "editor/view/undrawable_watch.h"

#include <QStringList>
#include <string>

#include "editor/document/map_document.h"
#include "editor/russian_plural.h"
#include "zorvan-map/map/undrawable_objects.h"
#include "zorvan-map/platform/printable_text.h"

namespace editor {

UndrawableWatch::UndrawableWatch(MapDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
  connect(&document_, &MapDocument::StateChanged, this, &UndrawableWatch::Refresh);
  connect(&document_.UndoStack(), &QUndoStack::indexChanged, this, &UndrawableWatch::Refresh);
  Refresh();
}

QString UndrawableWatch::Summary() const {
  if (objects_.empty()) return {};
  QStringList names;
  for (const std::string& name : ClassNamesOf(objects_)) {
    names.append(QString::fromStdString(platform::PrintableText(name)));
  }
  return CountOf(static_cast<std::int64_t>(objects_.size()), "объект не может быть нарисован",
                 "объекта не могут быть нарисованы", "объектов не могут быть нарисованы") +
         QStringLiteral(": ") + names.join(QStringLiteral(", "));
}

void UndrawableWatch::Refresh() {
  std::vector<const TZRLocationObject*> found = UndrawableObjects(document_.Map());
  if (found == objects_) return;
  objects_ = std::move(found);
  emit Changed();
}

}  // namespace editor
