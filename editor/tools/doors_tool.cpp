#include "editor/tools/doors_tool.h"

#include <memory>
#include <vector>

#include "editor/dialogs/register_struct.h"
#include "editor/document/map_document.h"
#include "editor/document/side_sets.h"
#include "editor/document/wall_step.h"
#include "editor/tools/tool_manager.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace editor {
namespace {

bool IsDoor(const TZRPartOfWall& part) {
  return part.ClassType().InheritsFrom(TZRAbstractDoor::Class());
}

// The doors lying on the side, in the wall's order.
std::vector<TZRAbstractDoor*> DoorsOn(TZRWall& wall, TZRSide side) {
  std::vector<TZRAbstractDoor*> doors;
  const TZRWallPartsContainer& parts = wall.Parts();
  for (std::int32_t i = 0; i < parts.Count(); ++i) {
    TZRPartOfWall* part = parts.GetItem(i);
    if (part->Sides().Contains(side) && IsDoor(*part)) {
      doors.push_back(static_cast<TZRAbstractDoor*>(part));
    }
  }
  return doors;
}

// The side leaves every door on it; a door left on no side goes.
void TakeSideOutOfDoors(TZRWall& wall, TZRSide side) {
  TZRWallPartsContainer& parts = wall.Parts();
  for (TZRAbstractDoor* door : DoorsOn(wall, side)) {
    door->SetSides(WithoutSide(door->Sides(), side));
    if (NoSide(door->Sides())) parts.Delete(parts.IndexOf(door));
  }
}

void AddDoor(TZRWall& wall, TZRSide side, bool closed) {
  auto door = std::make_unique<TZRDoor>();
  door->SetSides(TZRSides{side});
  door->SetClosed(closed);
  wall.Parts().AddPart(std::move(door));
}

// The door the side shows turns from none to closed, from closed to open and
// from open to none. A door that lies on other sides as well keeps their
// state: the side leaves it and gets a door of its own.
void CycleDoor(TZRWall& wall, TZRSide side) {
  switch (wall.DoorState(side)) {
    case doorNone:
      AddDoor(wall, side, true);
      return;
    case doorClosed: {
      auto* door = static_cast<TZRAbstractDoor*>(wall.Parts().FirstPartOnSide(side));
      if (NoSide(WithoutSide(door->Sides(), side)) && DoorsOn(wall, side).size() == 1) {
        door->SetClosed(false);
        return;
      }
      TakeSideOutOfDoors(wall, side);
      AddDoor(wall, side, false);
      return;
    }
    case doorOpen:
      TakeSideOutOfDoors(wall, side);
      return;
  }
}

}  // namespace

DoorsTool::DoorsTool(ToolContext& context, TZRMRegisterStruct& entry)
    : Tool(&context.tools), context_(context), entry_(entry) {}

QString DoorsTool::ModeText() const {
  return QStringLiteral("Добавление объекта \"Двери\"");
}

bool DoorsTool::Activate() {
  edge_ = EdgeUnderPointer(context_.view);
  no_wall_ = false;
  return true;
}

void DoorsTool::Deactivate() {
  edge_.reset();
  no_wall_ = false;
}

void DoorsTool::PointedAt(std::optional<LocationPoint> point) {
  const std::optional<LocationEdge> edge = EdgeNear(point);
  if (edge == edge_) return;
  edge_ = edge;
  no_wall_ = false;
  emit Changed();
}

// A click in the middle of a location, or Enter on another location than
// the pointer's, changes nothing.
void DoorsTool::Clicked(Location at, Qt::KeyboardModifiers modifiers) {
  if (!edge_ || edge_->location != at) return;
  WallStep step(context_.document.Map(), *entry_.ObjectClass());
  const std::optional<std::pair<TZRWall*, TZRSide>> found = WallOn(step, *edge_);
  if (!found) {
    no_wall_ = true;
    emit Changed();
    return;
  }
  CycleDoor(step.Change(*found->first), found->second);
  step.Push(context_.document.UndoStack(), QStringLiteral("изменение двери"));
  context_.tools.EndAction(modifiers.testFlag(Qt::ShiftModifier));
}

std::optional<std::pair<TZRWall*, TZRSide>> DoorsTool::WallOn(const WallStep& step,
                                                              const LocationEdge& edge) const {
  std::vector<LocationEdge> edges{edge};
  if (const std::optional<LocationEdge> facing = FacingEdge(edge)) edges.push_back(*facing);
  for (const LocationEdge& on : edges) {
    for (TZRWall* wall : step.WallsAt(on.location)) {
      if (wall->Sides().Contains(on.side)) return std::make_pair(wall, on.side);
    }
  }
  return std::nullopt;
}

void DoorsTool::Overlay(ViewLayers& layers) const {
  if (edge_ && layers.hover == edge_->location) layers.hover_sides = TZRSides{edge_->side};
}

void DoorsTool::Describe(StatusTexts& status) const {
  status.hint = no_wall_
                    ? QStringLiteral("Здесь нет стены")
                    : QStringLiteral("Щёлкните у стороны стены, чтобы сменить дверь; Esc — выход");
}

}  // namespace editor
