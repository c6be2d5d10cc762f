/*
 * Keeps the list of the map's objects that cannot be drawn, with a text summing it up. A changed
 * map is scanned whole by Refresh, while a step that names its locations goes to Follow, which
 * amends the present list. Both end in Show, which replaces list and text together and signals
 * only a real difference.
 */
#include "editor/view/undrawable_watch.h"

#include <QStringList>
#include <algorithm>
#include <memory>
#include <string>

#include "editor/document/map_document.h"
#include "editor/russian_plural.h"
#include "zorvan-map/map/undrawable_objects.h"
#include "zorvan-map/platform/printable_text.h"

namespace editor {
namespace {

QString SummaryOf(const std::vector<const TZRLocationObject*>& objects) {
  if (objects.empty()) return {};
  QStringList names;
  for (const std::string& name : ClassNamesOf(objects)) {
    names.append(QString::fromStdString(platform::PrintableText(name)));
  }
  return CountOf(static_cast<std::int64_t>(objects.size()), "объект не может быть нарисован",
                 "объекта не могут быть нарисованы", "объектов не могут быть нарисованы") +
         QStringLiteral(": ") + names.join(QStringLiteral(", "));
}

}  // namespace

UndrawableWatch::UndrawableWatch(MapDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
  // Qt runs directly connected slots in the order of connection, so listeners that need a current
  // list must connect to the document after this watch does.
  connect(&document_, &MapDocument::MapChanged, this, &UndrawableWatch::Refresh);
  connect(&document_, &MapDocument::LocationsChanged, this, &UndrawableWatch::Follow);
  Refresh();
}

void UndrawableWatch::Refresh() {
  Show(UndrawableObjects(document_.Map()));
}

// A step changes the list only by objects it adds or takes away, each on a
// location it names. Those listed stay on the map, alive, until a step takes
// them: their own locations tell whether they are still there. Asking the
// map about more locations than it holds objects costs more than a look at
// every object.
void UndrawableWatch::Follow(const std::vector<Location>& changed) {
  const TZRMap& map = document_.Map();
  // With 50 objects on the map, 51 named locations lead to a full scan and 50 do not.
  if (changed.size() > static_cast<std::size_t>(map.Count())) {
    Refresh();
    return;
  }
  const auto on_map = [&map](const TZRLocationObject& object) {
    const std::unique_ptr<TZRLocationObjectsCollection> there =
        map.GetObjectsAt(object.X(), object.Y());
    return there->IndexOf(&object) >= 0;
  };
  std::vector<const TZRLocationObject*> found;
  for (const TZRLocationObject* object : *objects_) {
    if (on_map(*object)) found.push_back(object);
  }
  bool came = false;
  for (const Location& at : changed) {
    const std::unique_ptr<TZRLocationObjectsCollection> there = map.GetObjectsAt(at.x, at.y);
    for (std::int32_t i = 0; i < there->Count(); ++i) {
      const auto* object = static_cast<const TZRLocationObject*>(there->GetItem(i));
      // The search keeps out objects already listed, and those met again when a location is named
      // twice.
      if (!Undrawable(*object) || std::find(found.begin(), found.end(), object) != found.end()) {
        continue;
      }
      found.push_back(object);
      came = true;
    }
  }
  // Removals leave the order intact; only newcomers, appended at the end, have to be sorted into
  // the map's order.
  if (came) {
    std::sort(found.begin(), found.end(),
              [&map](const auto* a, const auto* b) { return map.IndexOf(a) < map.IndexOf(b); });
  }
  Show(std::move(found));
}

bool UndrawableWatch::Undrawable(const TZRLocationObject& object) {
  // The verdict holds for a whole class: the first object met of a class decides it, and later
  // ones reuse the stored answer.
  const platform::ClassDescriptor* type = &object.ClassType();
  const auto judged = std::find_if(classes_.begin(), classes_.end(),
                                   [type](const auto& entry) { return entry.first == type; });
  if (judged != classes_.end()) return judged->second;
  return classes_.emplace_back(type, DrawingIsAbstract(object)).second;
}

void UndrawableWatch::Show(std::vector<const TZRLocationObject*> found) {
  if (found == *objects_) return;
  // A new vector is made instead of changing the old one, so whoever still shares the old list
  // sees it unaltered. The summary is built before the pointer is moved away, and both are in
  // place before Changed is sent.
  auto shared = std::make_shared<const std::vector<const TZRLocationObject*>>(std::move(found));
  summary_ = SummaryOf(*shared);
  objects_ = std::move(shared);
  emit Changed();
}

}  // namespace editor
