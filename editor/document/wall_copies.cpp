/*
 * Creates walls and puts them on the map directly, pushing no history step; recording them is left
 * to the caller, as WallStep::Push does after AddWall.
 */
#include "editor/document/wall_copies.h"

#include <memory>

#include "editor/dialogs/wall_parameters_add.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/walls/wall.h"

namespace editor {

void AddWall(TZRMap& map, const platform::ClassDescriptor& wall_class, std::int32_t x,
             std::int32_t y, TZRSides sides) {
  std::unique_ptr<TZRWall> wall = CreateInstanceOf<TZRWall>(wall_class);
  wall->SetX(x);
  wall->SetY(y);
  wall->SetSides(sides);
  map.Add(std::move(wall));
}

void AddWallCopies(TZRMap& map, const TZRMRegisterStruct& entry, const TZRLocationObject& first,
                   std::int32_t x, std::int32_t y) {
  const TZRSides sides = ObjectAs<TZRWall>(first).Sides();
  const auto* dialog = qobject_cast<const TfrmWallParametersAdd*>(entry.EditForm());
  if (dialog == nullptr) return;
  // Both numbers include the first wall, so the loops start at 1: 4 and 3 at (10, 20) add x 11 to
  // 13 in the row and y 21 to 22 in the column, five walls. A value of 1 adds none.
  const int row = dialog->seCopyX().value();
  const int column = dialog->seCopyY().value();
  // Locations are 32-bit and wrap at the edge rather than overflow.
  for (int i = 1; i < row; ++i) {
    AddWall(map, *entry.ObjectClass(), platform::WrapAdd(x, i), y, sides);
  }
  for (int j = 1; j < column; ++j) {
    AddWall(map, *entry.ObjectClass(), x, platform::WrapAdd(y, j), sides);
  }
}

}  // namespace editor
