/*
 * Fills the status bar's labels and a label for key hints that the caller supplies. Show first
 * collects default texts in a StatusTexts, then lets the tool change them through Describe, and
 * only then writes them to the labels, so the tool has the last word on each text.
 */
#include "editor/view/status_line.h"

#include <QLabel>
#include <QStatusBar>
#include <QStringList>
#include <memory>
#include <string>

#include "editor/named.h"
#include "zorvan-map/walls/wall.h"

namespace editor {
namespace {

constexpr int kStatusObjectsLength = 90;

// A line of the objects list without its blanks before the parenthesis.
QString Described(const std::string& caption, const std::string& details) {
  // Runs of blanks in the details shrink to one: "A" with "  x  y " gives "A (x y)", and blank
  // details give just "A".
  QString text = QString::fromStdString(caption);
  const QString more = QString::fromStdString(details).simplified();
  if (!more.isEmpty()) text += QStringLiteral(" (") + more + u')';
  return text;
}

// The objects of the location with their parts, cut to what the bar holds.
QString ObjectsAt(const TZRMap& map, Location at) {
  QStringList there;
  std::unique_ptr<TZRLocationObjectsCollection> found = map.GetObjectsAt(at.x, at.y);
  for (std::int32_t i = 0; i < found->Count(); ++i) {
    const TZRBaseClass& object = *found->GetItem(i);
    const auto& game_object = ObjectAs<TZRObject>(object);
    there.append(Described(object.GetClassCaption(), game_object.GetDetails()));
    // A wall's parts follow it as entries of their own in the comma-separated list.
    if (object.ClassType().InheritsFrom(TZRWall::Class())) {
      const TZRWallPartsContainer& parts = static_cast<const TZRWall&>(object).Parts();
      for (std::int32_t p = 0; p < parts.Count(); ++p) {
        there.append(QString::fromStdString(parts.GetItem(p)->GetDetails()).simplified());
      }
    }
  }
  QString objects = there.join(QStringLiteral(", "));
  // The ellipsis comes on top of the limit: 100 characters become 90 and the ellipsis, while
  // exactly 90 stay whole.
  if (objects.size() > kStatusObjectsLength) objects = objects.left(kStatusObjectsLength) + u'…';
  return objects;
}

}  // namespace

StatusLine::StatusLine(QStatusBar& bar, QWidget* extra, QLabel* keys)
    : location_(Named("lbStatusLocation", new QLabel)),
      objects_(Named("lbStatusObjects", new QLabel)),
      count_(Named("lbStatusCount", new QLabel)),
      hint_(Named("lbStatusHint", new QLabel)),
      keys_(keys) {
  // Keeps the objects' text from shifting as shorter coordinates change their width.
  location_->setMinimumWidth(110);
  bar.addWidget(location_);
  bar.addWidget(objects_, 1);
  if (extra != nullptr) bar.addPermanentWidget(extra);
  bar.addPermanentWidget(hint_);
  bar.addPermanentWidget(count_);
}

void StatusLine::Show(const TZRMap& map, std::optional<Location> hover, const Tool& tool,
                      const QString& undrawable) {
  StatusTexts status;
  // Without a hovered location both texts keep their initial values, which replace those of the
  // last location.
  if (hover) {
    status.location = QStringLiteral("X: %1  Y: %2").arg(hover->x).arg(hover->y);
    status.objects = ObjectsAt(map, *hover);
  }
  status.count = QStringLiteral("Объектов на карте: %1").arg(map.Count());
  if (!undrawable.isEmpty()) status.count += QStringLiteral("; ") + undrawable;
  status.hint = QStringLiteral("Выберите действие в меню");
  tool.Describe(status);
  location_->setText(status.location);
  objects_->setText(status.objects);
  count_->setText(status.count);
  hint_->setText(status.hint);
  // The keys get no default here, so their text is whatever the tool sets or a new StatusTexts
  // holds.
  keys_->setText(status.keys);
}

}  // namespace editor
