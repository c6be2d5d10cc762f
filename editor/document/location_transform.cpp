/*
 * Mirrors or turns map objects within a rectangle. TransformObject works out the new location,
 * moves the object there through ShiftObject, then turns the sides of a wall and of its parts by
 * the same transform. All objects of one selection need the same bounds, or they lose their places
 * relative to each other.
 */
#include "editor/document/location_transform.h"

#include <utility>

#include "zorvan-map/map/unit.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/walls/wall.h"

namespace editor {
namespace {

TZRSide TransformedSide(TZRSide side, Transform transform) {
  switch (transform) {
    case Transform::kMirrorX:
      return side == sideLeft ? sideRight : side == sideRight ? sideLeft : side;
    case Transform::kMirrorY:
      return side == sideTop ? sideBottom : side == sideBottom ? sideTop : side;
    case Transform::kRotate:
      switch (side) {
        case sideLeft:
          return sideTop;
        case sideTop:
          return sideRight;
        case sideRight:
          return sideBottom;
        case sideBottom:
          return sideLeft;
      }
  }
  return side;
}

}  // namespace

TZRSides Transformed(TZRSides sides, Transform transform) {
  constexpr std::uint8_t kSideBits = 0x0F;
  // Starts with the bits above the low four and adds the turned sides one by one. Building a new
  // byte keeps a side already turned from being turned again: left and top, rotated, give top and
  // right.
  std::uint8_t byte = sides.Byte() & ~kSideBits;
  for (TZRSide side : kAllSides) {
    if (sides.Contains(side)) byte |= TZRSides{TransformedSide(side, transform)}.Byte();
  }
  return TZRSides::FromByte(byte);
}

Location Transformed(Location at, const LocationRect& bounds, Transform transform) {
  using platform::WrapAdd;
  using platform::WrapSub;
  switch (transform) {
    case Transform::kMirrorX:
      // With columns 2 to 5, column 2 goes to 2 + 5 - 2 = 5 and column 5 back to 2.
      return {WrapSub(WrapAdd(bounds.Left(), bounds.Right()), at.x), at.y};
    case Transform::kMirrorY:
      return {at.x, WrapSub(WrapAdd(bounds.Bottom(), bounds.Top()), at.y)};
    case Transform::kRotate: {
      const std::int32_t across = WrapSub(at.x, bounds.Left());
      const std::int32_t up = WrapSub(at.y, bounds.Bottom());
      const std::int32_t width = WrapSub(bounds.Right(), bounds.Left());
      // The height above the bottom becomes the new column, and the distance from the right edge
      // the new row. With left 2, right 5 and bottom 3, location (4, 3) has across 2, up 0 and
      // width 3, and goes to (2, 4).
      return {WrapAdd(bounds.Left(), up), WrapAdd(bounds.Bottom(), WrapSub(width, across))};
    }
  }
  return at;
}

void ShiftObject(TZRLocationObject& object, std::int32_t dx, std::int32_t dy) {
  auto* unit =
      object.ClassType().InheritsFrom(TZRUnit::Class()) ? static_cast<TZRUnit*>(&object) : nullptr;
  // Read before SetX and SetY and written back after them, so the result does not hang on what
  // those do to the position. A unit at 3.25 shifted by 2 ends at 5.25.
  const double position_x = unit != nullptr ? unit->PositionX() : 0.0;
  const double position_y = unit != nullptr ? unit->PositionY() : 0.0;
  object.SetX(platform::WrapAdd(object.X(), dx));
  object.SetY(platform::WrapAdd(object.Y(), dy));
  if (unit != nullptr) {
    unit->SetPositionX(position_x + dx);
    unit->SetPositionY(position_y + dy);
  }
}

void TransformObject(TZRLocationObject& object, const LocationRect& bounds, Transform transform) {
  const Location to = Transformed({object.X(), object.Y()}, bounds, transform);
  // Passed on as a difference so that a unit keeps its place within the location.
  ShiftObject(object, platform::WrapSub(to.x, object.X()), platform::WrapSub(to.y, object.Y()));
  if (!object.ClassType().InheritsFrom(TZRWall::Class())) return;
  auto& wall = static_cast<TZRWall&>(object);
  wall.SetSides(Transformed(wall.Sides(), transform));
  // A wall without parts keeps the empty container it shares with others.
  if (std::as_const(wall).Parts().Count() == 0) return;
  TZRWallPartsContainer& parts = wall.Parts();
  for (std::int32_t i = 0; i < parts.Count(); ++i) {
    TZRPartOfWall& part = *parts.GetItem(i);
    part.SetSides(Transformed(part.Sides(), transform));
  }
}

}  // namespace editor
