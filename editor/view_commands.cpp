// The view around the map: its layers, the status bar, zoom, wheel and pans,
// and the tools that drag a rectangle; members of the main window.

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QUndoStack>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "editor/commands/add_objects_command.h"
#include "editor/commands/change_object_command.h"
#include "editor/dialogs.h"
#include "editor/image_control.h"
#include "editor/main_window.h"
#include "editor/map_edits.h"
#include "editor/russian_plural.h"
#include "editor/settings.h"
#include "editor/wall_copies.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "play/play_unit.h"
#include "walls/wall.h"

namespace {

constexpr int kMinZoomLevel = -3;
constexpr int kMaxZoomLevel = 3;
constexpr int kWheelStepsPerNotch = 3;
constexpr int kStatusObjectsLength = 90;

// A line of the objects list without its blanks before the parenthesis.
QString Described(const std::string& caption, const std::string& details) {
  QString text = QString::fromStdString(caption);
  const QString more = QString::fromStdString(details).simplified();
  if (!more.isEmpty()) text += QStringLiteral(" (") + more + u')';
  return text;
}

}  // namespace

void TfrmZorvanMapEditor::mnAddRoomClick() {
  // AddRoom later takes the class of the walls it creates from this entry, so it must be set
  // before a room is dragged.
  current_struct_ = &add_register_->GetStruct(0);
  SetMode(TEditorMode::emAdd, QStringLiteral("Добавление объекта \"Комната\""), Qt::CrossCursor,
          true);
}

void TfrmZorvanMapEditor::itGridClick() {
  editor::OpenSettings()->setValue(QStringLiteral("view/grid"), itGrid_->isChecked());
  ShowLayers();
}

void TfrmZorvanMapEditor::itZoomInClick() {
  ZoomAround(1, imMap_->Width() / 2, imMap_->Height() / 2);
}

void TfrmZorvanMapEditor::itZoomOutClick() {
  ZoomAround(-1, imMap_->Width() / 2, imMap_->Height() / 2);
}

void TfrmZorvanMapEditor::itZoomResetClick() {
  // Stepping by the negated level lands on level 0 whatever the current zoom.
  ZoomAround(-zoom_level_, imMap_->Width() / 2, imMap_->Height() / 2);
}

// The level is clamped, so a request at the limit, or one Rescale refuses, ends before anything is
// redrawn. The bars come after the axes because they are computed from the new origin and scale.
void TfrmZorvanMapEditor::ZoomAround(int steps, int x, int y) {
  const int level = std::clamp(zoom_level_ + steps, kMinZoomLevel, kMaxZoomLevel);
  if (level == zoom_level_ || !Rescale(level, x, y)) return;
  Map().Redraw();
  ShowOrigin();
  FollowWithScrollBars();
  ShowLayers();
}

// Changes scale and origin together and reports whether it did. On false the axes and zoom_level_
// are as before, which lets ZoomAround simply return.
bool TfrmZorvanMapEditor::Rescale(int zoom_level, int x, int y) {
  TZRAxesSystem& axes = *axes_system_;
  // Scales are map units per pixel, so zooming in shrinks them: level 0 to 1 gives factor 0.5,
  // level 2 to 0 gives 4.
  const long double factor = std::ldexp(1.0L, zoom_level_ - zoom_level);
  const long double scale_x = axes.ScaleX() * factor;
  const long double scale_y = axes.ScaleY() * factor;
  if (scale_x == 0 || scale_y == 0 || !std::isfinite(scale_x) || !std::isfinite(scale_y)) {
    return false;
  }
  try {
    // The map point under (x, y) stays there: origin = pixel - map / scale.
    const long double map_x = static_cast<long double>(axes.ScreenToMapX(x));
    const long double map_y = static_cast<long double>(axes.ScreenToMapY(y));
    // Both origins are computed before either is stored, so an error on the second cannot leave
    // the axes half moved. Example: map point 100 under pixel 100 with the new scale 0.5 gives 100
    // - 100 / 0.5 = -100.
    const std::int32_t origin_x = platform::RoundToInt32(x - map_x / scale_x);
    const std::int32_t origin_y = platform::RoundToInt32(y - map_y / scale_y);
    axes.SetOriginX(origin_x);
    axes.SetOriginY(origin_y);
  } catch (const platform::Error&) {
    return false;
  }
  axes.SetScaleX(static_cast<double>(scale_x));
  axes.SetScaleY(static_cast<double>(scale_y));
  zoom_level_ = zoom_level;
  return true;
}

// The map point at the picture's bottom left corner stays there; a new
// display scale shows the map as large as before in logical pixels.
void TfrmZorvanMapEditor::ViewResized(int, int old_height) {
  TZRAxesSystem& axes = *axes_system_;
  // The size is rebuilt from the zoom and display scale; just the sign comes from the old axes.
  // Level 1 on display scale 2 gives 1 / (2 * 2) = 0.25. A scale of 0 has no direction, so x then
  // grows to the right and y upward.
  const double pixel_size = 1.0 / (std::ldexp(1.0, zoom_level_) * imMap_->Scale());
  const double scale_x = std::copysign(pixel_size, axes.ScaleX() != 0 ? axes.ScaleX() : 1.0);
  const double scale_y = std::copysign(pixel_size, axes.ScaleY() != 0 ? axes.ScaleY() : -1.0);
  try {
    // Read through the old axes, with the old height as the bottom edge; after the setters below
    // this point could no longer be found.
    const long double map_x = axes.ScreenToMapX(0);
    const long double map_y = axes.ScreenToMapY(old_height);
    // When the scale stays, shifting the origin by the change in height holds the corner exactly,
    // with no division or rounding.
    if (std::fabs(scale_x - axes.ScaleX()) > 0 || std::fabs(scale_y - axes.ScaleY()) > 0) {
      axes.SetOriginX(platform::RoundToInt32(-map_x / scale_x));
      axes.SetScaleX(scale_x);
      axes.SetScaleY(scale_y);
      axes.SetOriginY(platform::RoundToInt32(imMap_->Height() - map_y / scale_y));
    } else {
      axes.SetOriginY(platform::WrapAdd(axes.OriginY(), imMap_->Height() - old_height));
    }
  } catch (const platform::Error&) {
    axes.SetOriginY(platform::WrapAdd(axes.OriginY(), imMap_->Height() - old_height));
  }
  Map().Redraw();
  ShowOrigin();
  ShowLayers();
}

void TfrmZorvanMapEditor::Pan(int dx, int dy) {
  axes_system_->SetOriginX(platform::WrapAdd(axes_system_->OriginX(), dx));
  axes_system_->SetOriginY(platform::WrapAdd(axes_system_->OriginY(), dy));
  Map().Redraw();
  ShowOrigin();
  FollowWithScrollBars();
  ShowLayers();
}

// The wheel moves the bars as their arrows do; Shift turns it sideways and
// Ctrl zooms around the pointer.
void TfrmZorvanMapEditor::WheelTurned(double steps, Qt::KeyboardModifiers modifiers, int x, int y) {
  // Rounds to the nearest whole step with halves away from zero: 0.4 does nothing, 0.5 counts as
  // one.
  const int notches = static_cast<int>(std::lround(steps));
  if (notches == 0) return;
  if (modifiers.testFlag(Qt::ControlModifier)) {
    // One level per event however many notches came in; just the direction counts.
    ZoomAround(notches > 0 ? 1 : -1, x, y);
  } else if (modifiers.testFlag(Qt::ShiftModifier)) {
    ScrollBarHor_->setValue(ScrollBarHor_->value() - notches * kWheelStepsPerNotch);
  } else {
    ScrollBarVert_->setValue(ScrollBarVert_->value() - notches * kWheelStepsPerNotch);
  }
}

// Sets both bars from the axes, as the origin's shift in percent of the map's size in pixels. With
// MaxX 50, location size 20 and scale 0.5 the map is 2000 pixels wide, and origin -500 gives
// position 25. Shifts beyond either end are clamped to 0 or 100.
void TfrmZorvanMapEditor::FollowWithScrollBars() {
  const TZRMap& map = Map();
  auto position = [](long double shift, long double span) {
    // Also true for NaN; without it a zero span would be divided by.
    if (!(span > 0)) return 0;
    return static_cast<int>(std::clamp<long double>(std::round(shift / span * 100), 0, 100));
  };
  const long double across =
      static_cast<long double>(map.MaxX()) * map.LocationSize() / std::fabs(axes_system_->ScaleX());
  const long double up =
      static_cast<long double>(map.MaxY()) * map.LocationSize() / std::fabs(axes_system_->ScaleY());
  // While blocked, the bars emit no valueChanged; a listener could otherwise set the origin again
  // from the rounded percentage.
  const QSignalBlocker block_horizontal(ScrollBarHor_);
  const QSignalBlocker block_vertical(ScrollBarVert_);
  ScrollBarHor_->setValue(position(-static_cast<long double>(axes_system_->OriginX()), across));
  // The vertical bar counts from its bottom end, where the origin equals the picture height.
  ScrollBarVert_->setValue(
      ScrollBarVert_->maximum() -
      position(static_cast<long double>(axes_system_->OriginY()) - imMap_->Height(), up));
}

std::optional<editor::Location> TfrmZorvanMapEditor::LocationAt(int x, int y) const {
  try {
    return editor::ScreenToLocation(*axes_system_, Map().LocationSize(), x, y);
  } catch (const platform::Error&) {
    return std::nullopt;
  }
}

// Builds the layers anew from the window's state and replaces the previous ones whole, so code
// that changes a hover, drag, reach or option must call this to make it visible.
void TfrmZorvanMapEditor::ShowLayers() {
  editor::ViewLayers layers;
  layers.grid = itGrid_ != nullptr && itGrid_->isChecked();
  layers.hover = hover_;
  if (mode_ == TEditorMode::emAdd && !adds_room_) layers.hover_sides = last_add_sides_;
  if (keyboard_used_) layers.cursor = keyboard_cursor_;
  layers.drag = drag_;
  if (drag_ && adds_room_) layers.preview = RoomWalls(*drag_);
  layers.reach = reach_;
  if (reach_ && reach_target_) {
    if (const auto path = reach_->PathTo({reach_target_->x, reach_target_->y})) {
      for (const play::Location& at : *path) layers.path.push_back({at.x, at.y});
    }
  }
  if (play_mode_.Active()) {
    const play::PlaySession& session = play_mode_.Session();
    layers.unit = editor::UnitShape{session.PositionX(), session.PositionY(), TZRPlayUnit::kSize,
                                    TZRPlayUnit::kSize};
  }
  imMap_->SetLayers(std::move(layers));
}

// The hint is settled in rising priority: the default, then the reach texts, then the mode's own.
// emSelect sets none in the switch, so a reach hint lasts only in that mode.
void TfrmZorvanMapEditor::ShowStatus() {
  const TZRMap& map = Map();
  if (hover_) {
    lbStatusLocation_->setText(QStringLiteral("X: %1  Y: %2").arg(hover_->x).arg(hover_->y));
    QStringList there;
    std::unique_ptr<TZRLocationObjectsCollection> found = map.GetObjectsAt(hover_->x, hover_->y);
    for (std::int32_t i = 0; i < found->Count(); ++i) {
      const TZRBaseClass& object = *found->GetItem(i);
      const auto& game_object = ObjectAs<TZRObject>(object);
      there.append(Described(object.GetClassCaption(), game_object.GetDetails()));
      if (object.ClassType().InheritsFrom(TZRWall::Class())) {
        const TZRWallPartsContainer& parts = static_cast<const TZRWall&>(object).Parts();
        for (std::int32_t p = 0; p < parts.Count(); ++p) {
          there.append(QString::fromStdString(parts.GetItem(p)->GetDetails()).simplified());
        }
      }
    }
    QString objects = there.join(QStringLiteral(", "));
    if (objects.size() > kStatusObjectsLength) objects = objects.left(kStatusObjectsLength) + u'…';
    lbStatusObjects_->setText(objects);
  } else {
    lbStatusLocation_->clear();
    lbStatusObjects_->clear();
  }
  lbStatusCount_->setText(QStringLiteral("Объектов на карте: %1").arg(map.Count()));
  QString hint = QStringLiteral("Выберите действие в меню");
  if (itReach_ != nullptr && itReach_->isChecked() && mode_ == TEditorMode::emSelect) {
    hint = QStringLiteral("Щёлкните локацию, откуда идти, затем — куда");
    if (reach_) {
      lbStatusCount_->setText(QStringLiteral("Достижимо локаций: %1").arg(reach_->Count()));
    }
    if (reach_ && reach_target_) {
      const QString target =
          QStringLiteral("Локация X: %1  Y: %2 ").arg(reach_target_->x).arg(reach_target_->y);
      const auto path = reach_->PathTo({reach_target_->x, reach_target_->y});
      // The path includes its start, so 4 locations are 3 steps.
      hint = path ? target + QStringLiteral("достижима за ") +
                        editor::CountOf(static_cast<std::int64_t>(path->size()) - 1, "шаг", "шага",
                                        "шагов")
                  : target + QStringLiteral("недостижима");
    }
  }
  switch (mode_) {
    case TEditorMode::emAdd:
      hint = adds_room_
                 ? QStringLiteral("Протяните прямоугольник, чтобы добавить комнату; Esc — выход")
                 : QStringLiteral("Щёлкните локацию, чтобы добавить стену; Esc — выход");
      break;
    case TEditorMode::emDelete:
      hint = QStringLiteral(
          "Щёлкните локацию или протяните прямоугольник, чтобы удалить объекты; Esc — выход");
      break;
    case TEditorMode::emEdit:
      hint = QStringLiteral("Щёлкните локацию, чтобы изменить её объекты; Esc — выход");
      break;
    case TEditorMode::emSelect:
      break;
  }
  lbStatusHint_->setText(hint);
}

// A call during a drag just drops the rectangle and keeps the mode; a further call leaves the
// mode. drag_served_ marks the press as used up until DragPressed clears it.
void TfrmZorvanMapEditor::LeaveModeOrDrag() {
  if (drag_) {
    drag_.reset();
    drag_served_ = true;
    ShowLayers();
    return;
  }
  SetSelectMode();
}

// A drag starts in room and delete mode; other modes wait for the click.
void TfrmZorvanMapEditor::DragPressed(int x, int y) {
  drag_served_ = false;
  const bool drags = (mode_ == TEditorMode::emAdd && adds_room_) || mode_ == TEditorMode::emDelete;
  if (!drags) return;
  const std::optional<editor::Location> at = LocationAt(x, y);
  if (!at) return;
  drag_ = editor::LocationRect{*at, *at};
  ShowLayers();
}

// A room is drawn by any drag, a single location too; a rectangle deletes
// only when it spans more than one location, else the click deletes there.
void TfrmZorvanMapEditor::DragReleased(int x, int y) {
  if (!drag_) return;
  if (const std::optional<editor::Location> at = LocationAt(x, y)) drag_->to = *at;
  // Copied first, because drag_ must be empty before ShowLayers for the rectangle to vanish, while
  // the area is still needed below.
  const editor::LocationRect area = *drag_;
  drag_.reset();
  ShowLayers();
  if (adds_room_) {
    drag_served_ = true;
    AddRoom(area);
  } else if (area.from != area.to) {
    drag_served_ = true;
    DeleteInRect(area);
  }
}

// Lists the border locations of the rectangle row by row from the bottom, each with the sides that
// face outward. A 3 by 3 room gives 8 entries, its corners with two sides; a single location gets
// all four sides.
std::vector<std::pair<editor::Location, TZRSides>> TfrmZorvanMapEditor::RoomWalls(
    const editor::LocationRect& room) const {
  std::vector<std::pair<editor::Location, TZRSides>> walls;
  // 64-bit counters, so that stepping past a right or top edge at the 32-bit maximum does not
  // overflow.
  const std::int64_t left = room.Left();
  const std::int64_t right = room.Right();
  const std::int64_t bottom = room.Bottom();
  const std::int64_t top = room.Top();
  for (std::int64_t y = bottom; y <= top; ++y) {
    for (std::int64_t x = left; x <= right; ++x) {
      std::uint8_t sides = 0;
      if (x == left) sides |= TZRSides{sideLeft}.Byte();
      if (x == right) sides |= TZRSides{sideRight}.Byte();
      if (y == bottom) sides |= TZRSides{sideBottom}.Byte();
      if (y == top) sides |= TZRSides{sideTop}.Byte();
      if (sides == 0) {
        // The loop's ++x then lands on right. Only reached strictly between left and right, so x
        // never moves backward.
        x = right - 1;  // the inside of the row: on to its right end
        continue;
      }
      walls.push_back({{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)},
                       TZRSides::FromByte(sides)});
    }
  }
  return walls;
}

// Every border location gets its outer sides: added to the first wall
// standing there, or as a new wall. One step.
void TfrmZorvanMapEditor::AddRoom(const editor::LocationRect& room) {
  TZRMap& map = Map();
  const TZRMRegisterStruct& entry = *current_struct_;
  // Parent of the commands made below: they register with it as children, it owns them, and one
  // undo reverts them in reverse order.
  auto step = std::make_unique<QUndoCommand>(QStringLiteral("добавление комнаты"));
  std::vector<std::pair<editor::Location, TZRSides>> added;
  for (const auto& [at, sides] : RoomWalls(room)) {
    std::unique_ptr<TZRLocationObjectsCollection> walls =
        map.GetObjectsOfClassAt(at.x, at.y, entry.ObjectClass()->name);
    if (walls->Count() == 0) {
      // New walls wait until the existing ones are done, so a single AddObjectsCommand covers them
      // all.
      added.push_back({at, sides});
      continue;
    }
    auto& wall = ObjectAs<TZRWall>(*walls->GetItem(0));
    const TZRSides joined = TZRSides::FromByte(wall.Sides().Byte() | sides.Byte());
    if (joined == wall.Sides()) continue;
    const editor::ObjectState before = editor::StateOf(wall);
    wall.SetSides(joined);
    new editor::ChangeObjectCommand(map, map.IndexOf(&wall), before, editor::StateOf(wall),
                                    QString(), step.get());
  }
  if (!added.empty()) {
    // Read before the first AddWall: the count gives the number of walls added by difference, and
    // the id is the one from before them.
    const std::int32_t count_before = map.Count();
    const std::int32_t next_id_before = map.NextId();
    for (const auto& [at, sides] : added) {
      editor::AddWall(map, *entry.ObjectClass(), at.x, at.y, sides);
    }
    new editor::AddObjectsCommand(map, map.Count() - count_before, next_id_before, QString(),
                                  step.get());
  }
  // A room whose walls all stood already has no children and leaves no undo step. push() takes
  // ownership and calls redo() at once, on a map that already holds the changes.
  if (step->childCount() > 0) document_->UndoStack().push(step.release());
  EndAction();
}

// Collects the objects first and deletes afterwards, since removing inside the loop would shift
// the indices it runs over. The edges count as inside.
void TfrmZorvanMapEditor::DeleteInRect(const editor::LocationRect& area) {
  TZRMap& map = Map();
  TZRLocationObjectsCollection found;
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    TZRLocationObject* object = map.GetItem(i);
    if (object->X() >= area.Left() && object->X() <= area.Right() && object->Y() >= area.Bottom() &&
        object->Y() <= area.Top()) {
      found.Add(object);
    }
  }
  if (found.Count() > 0) {
    const editor::Reply reply = editor::CurrentDialogs().Confirm(
        this, QStringLiteral("В выделенной области ") +
                  editor::CountOf(found.Count(), "объект", "объекта", "объектов") +
                  QStringLiteral(". Хотите удалить их все?"));
    // Any other answer deletes nothing, but EndAction still runs, as it does when the area was
    // empty.
    if (reply == editor::Reply::Yes) editor::DeleteObjects(document_->UndoStack(), map, found);
  }
  EndAction();
}
