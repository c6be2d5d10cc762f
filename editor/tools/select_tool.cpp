/*
 * Clicks and dragged rectangles choose objects, while a drag begun on a selected object moves the
 * selection. Pressed decides between the two: move_from_ is set for a move, otherwise rectangle_
 * holds the drag, and Moved, Released and Cancel check the move first. A release that did its work
 * leaves a mark, so that the click arriving after it does nothing. The arrow keys move the
 * selection through the same MoveObjects call as a drag.
 */
#include "editor/tools/select_tool.h"

#include <QKeyEvent>
#include <memory>

#include "editor/document/map_document.h"
#include "editor/document/objects_in_area.h"
#include "editor/document/selection_edits.h"
#include "editor/view/map_view.h"
#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

constexpr int kLongStep = 10;

Selection::Mode ModeOf(Qt::KeyboardModifiers modifiers) {
  // Ctrl is asked first, so Ctrl and Shift together toggle.
  if (modifiers.testFlag(Qt::ControlModifier)) return Selection::Mode::kToggle;
  if (modifiers.testFlag(Qt::ShiftModifier)) return Selection::Mode::kAdd;
  return Selection::Mode::kReplace;
}

// Delete alone: Shift+Delete is left to "Вырезать" where the desktop gives
// it that key.
bool IsPlainDelete(const QKeyEvent& key) {
  // The keypad flag is masked off, so Delete on the keypad counts too, while any other modifier
  // rules the key out.
  return key.key() == Qt::Key_Delete &&
         (key.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier;
}

}  // namespace

SelectTool::SelectTool(MapDocument& document, MapView& view, Selection& selection)
    : document_(document), view_(view), selection_(selection) {
  connect(&selection, &Selection::Changed, this, &Tool::Changed);
}

QString SelectTool::SelectModeText() {
  return QStringLiteral("Выбор действия");
}

void SelectTool::Deactivate() {
  rectangle_ = RectangleDrag();
  move_from_.reset();
  move_served_ = false;
  selection_.Clear();
}

// A plain press on a selected object grabs the selection; any other press
// starts a rectangle.
void SelectTool::Pressed(std::optional<Location> at, Qt::KeyboardModifiers modifiers) {
  // Released gets no modifiers, so the ones held at the press decide how a rectangle selects.
  press_modifiers_ = modifiers;
  move_served_ = false;
  const bool plain =
      !modifiers.testFlag(Qt::ShiftModifier) && !modifiers.testFlag(Qt::ControlModifier);
  // With Shift or Ctrl held, a press on a selected object starts a rectangle, which leaves the
  // click free to toggle or add there.
  if (at && plain && !selection_.Empty()) {
    const std::unique_ptr<TZRLocationObjectsCollection> there =
        document_.Map().GetObjectsAt(at->x, at->y);
    for (std::int32_t i = 0; i < there->Count(); ++i) {
      if (!selection_.Contains(static_cast<TZRLocationObject*>(there->GetItem(i)))) continue;
      move_from_ = at;
      move_to_ = *at;
      emit Changed();
      return;
    }
  }
  rectangle_.Press(at, modifiers);
  if (rectangle_.Rect()) emit Changed();
}

void SelectTool::Moved(std::optional<Location> at) {
  if (move_from_) {
    // Where the axes place no location, the move keeps the last one it had.
    if (at) move_to_ = *at;
    return;
  }
  rectangle_.Move(at);
}

// A rectangle of more than one location selects on the release; one of a
// single location, or a selection let go where it was grabbed, leaves it to
// the click.
void SelectTool::Released(std::optional<Location> at) {
  if (move_from_) {
    if (at) move_to_ = *at;
    // Read before move_from_ is reset, since MoveOffset answers (0, 0) without it.
    const Location offset = MoveOffset();
    move_from_.reset();
    emit Changed();
    // No mark is left here, so the click that follows selects the objects of this location as
    // usual.
    if (offset == Location{0, 0}) return;
    move_served_ = true;
    MoveObjects(document_, selection_.Objects(), offset.x, offset.y);
    return;
  }
  const std::optional<LocationRect> area = rectangle_.Release(at);
  if (!area) return;
  emit Changed();
  if (area->from == area->to) return;
  rectangle_.Served();
  selection_.Choose(ObjectsIn(document_.Map(), *area), ModeOf(press_modifiers_));
}

void SelectTool::Clicked(Location at, Qt::KeyboardModifiers modifiers) {
  if (move_served_) {
    move_served_ = false;
    return;
  }
  if (rectangle_.TakeClick()) return;
  selection_.Choose(ObjectsIn(document_.Map(), {at, at}), ModeOf(modifiers));
}

bool SelectTool::Cancel() {
  // One Escape ends one thing: a move, else a rectangle, else the selection itself. The objects
  // are moved only on release, so dropping move_from_ is enough to call a move off.
  if (move_from_) {
    move_from_.reset();
    // The button may still be down; the click from letting it go must not change the selection.
    move_served_ = true;
    emit Changed();
    return true;
  }
  if (rectangle_.Cancel()) {
    emit Changed();
    return true;
  }
  if (selection_.Empty()) return false;
  selection_.Clear();
  return true;
}

bool SelectTool::TakesKey(const QKeyEvent& key) const {
  return IsPlainDelete(key) && !selection_.Empty();
}

// A step on the screen is a step in the map as the axes turn it: with the
// editor's axes Up is one row up the map.
bool SelectTool::KeyPressed(const QKeyEvent& event) {
  // With nothing selected the key is left to others.
  if (selection_.Empty()) return false;
  int right = 0;
  int down = 0;
  switch (event.key()) {
    case Qt::Key_Delete:
      if (!IsPlainDelete(event)) return false;
      emit DeleteAsked();
      return true;
    case Qt::Key_Left:
      right = -1;
      break;
    case Qt::Key_Right:
      right = 1;
      break;
    case Qt::Key_Up:
      down = -1;
      break;
    case Qt::Key_Down:
      down = 1;
      break;
    default:
      return false;
  }
  const int step = event.modifiers().testFlag(Qt::ShiftModifier) ? kLongStep : 1;
  const TZRAxesSystem& axes = view_.Navigation().AxesSystem();
  // Up gives down = -1; when ScaleY is negative that becomes rows = 1, or 10 with Shift. A
  // negative ScaleX turns the columns round in the same way.
  const int columns = (axes.ScaleX() < 0 ? -right : right) * step;
  const int rows = (axes.ScaleY() < 0 ? -down : down) * step;
  MoveObjects(document_, selection_.Objects(), columns, rows);
  return true;
}

void SelectTool::Overlay(ViewLayers& layers) const {
  layers.drag = rectangle_.Rect();
  if (selection_.Empty()) return;
  layers.selected = selection_.Locations();
  layers.selected_offset = MoveOffset();
}

void SelectTool::Describe(StatusTexts& status) const {
  if (selection_.Empty()) return;
  status.count += QStringLiteral(", выделено: %1").arg(selection_.Count());
  if (move_from_) {
    const Location offset = MoveOffset();
    status.hint = QStringLiteral("Сдвиг на X: %1  Y: %2").arg(offset.x).arg(offset.y);
  } else {
    status.hint =
        QStringLiteral("Перетащите выделение, чтобы сдвинуть; Delete — удалить; Esc — снять");
  }
  status.keys = QStringLiteral(
      "Стрелки — сдвинуть (Shift — на 10), X, Y — отразить, Z — повернуть, Ctrl+D — дублировать");
}

Location SelectTool::MoveOffset() const {
  if (!move_from_) return {0, 0};
  // Grabbed at (5, 5) and now at (8, 3), the selection is offset by (3, -2).
  return {platform::WrapSub(move_to_.x, move_from_->x),
          platform::WrapSub(move_to_.y, move_from_->y)};
}

}  // namespace editor
