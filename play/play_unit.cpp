#include "play/play_unit.h"

#include <cmath>
#include <memory>

#include "map/axes_system.h"
#include "map/map.h"
#include "platform/numbers.h"

ZR_DEFINE_CLASS(TZRPlayUnit, &TZRUnit::Class(), platform::MakeInstance<TZRPlayUnit>,
                "Тестовый юнит")

namespace {

std::int32_t Floor(double value) {
  // Flooring comes first, so the conversion gets a whole number: 2.7 gives 2 and -0.3 gives -1.
  return platform::RoundToInt32(std::floor(value));
}

}  // namespace

TZRPlayUnit::TZRPlayUnit() {
  SetWidth(kSize);
  SetHeight(kSize);
}

void TZRPlayUnit::Tick() {
  const std::unique_ptr<TZRVector> intended = GetVelocity();
  TZRVector allowed(intended->Count());
  for (std::int32_t k = 0; k < intended->Count(); ++k) {
    allowed.SetValue(k, intended->GetValue(k));
  }
  MultiplyByBlocking(*intended, allowed);
  SetVelocityX(allowed.GetValue(0));
  SetVelocityY(allowed.GetValue(1));
  TZRUnit::Tick();
  SetVelocityX(intended->GetValue(0));
  SetVelocityY(intended->GetValue(1));
  const play::Location under = CentreLocation();
  StoreX(under.x);
  StoreY(under.y);
}

void TZRPlayUnit::Draw(platform::Image& image, std::int32_t location_size,
                       const TZRAxesSystem& axes) const {
  // The top edge comes first: y grows upward on the grid, so it lies at the position plus the
  // height.
  image.GetCanvas().Ellipse(axes.MapToScreenX(PositionX() * location_size),
                            axes.MapToScreenY((PositionY() + Height()) * location_size),
                            axes.MapToScreenX((PositionX() + Width()) * location_size),
                            axes.MapToScreenY(PositionY() * location_size));
}

play::Location TZRPlayUnit::CentreLocation() const {
  return {Floor(PositionX() + Width() / 2), Floor(PositionY() + Height() / 2)};
}

// The rules of a wall reach only as far as its own location and the lines
// around it, and some of them bound the unit along one axis alone: asked of
// every wall on the map they would stop a unit at walls far away. Those on
// the locations the unit's rectangle touches, borders included, are the ones
// whose sides it can meet.
void TZRPlayUnit::MultiplyByBlocking(const TZRVector& intended, TZRVector& allowed) const {
  const TZRMap* map = OwnerMap();
  if (map == nullptr) return;
  const std::int32_t first_column = Floor(std::ceil(PositionX()) - 1);
  const std::int32_t last_column = Floor(PositionX() + Width());
  const std::int32_t first_row = Floor(std::ceil(PositionY()) - 1);
  const std::int32_t last_row = Floor(PositionY() + Height());
  for (std::int64_t row = first_row; row <= last_row; ++row) {
    for (std::int64_t column = first_column; column <= last_column; ++column) {
      const auto objects =
          map->GetObjectsAt(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row));
      for (std::int32_t i = 0; i < objects->Count(); ++i) {
        const auto& object = static_cast<const TZRLocationObject&>(*objects->GetItem(i));
        if (object.IsUnit()) continue;
        const std::unique_ptr<TZRVector> blocking = object.GetBlockingVector(intended, *this);
        for (std::int32_t k = 0; k < allowed.Count(); ++k) {
          allowed.SetValue(k, allowed.GetValue(k) * blocking->GetValue(k));
        }
      }
    }
  }
}
