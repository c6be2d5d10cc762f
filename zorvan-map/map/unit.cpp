#include "zorvan-map/map/unit.h"

#include <cmath>

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRUnit, &TZRDrawMapObject::Class(), platform::MakeInstance<TZRUnit>, "Юнит")

namespace {

std::int32_t Floor(double value) {
  return platform::RoundToInt32(std::floor(value));
}

}  // namespace

void TZRUnit::SetRedrawOnLocationChange(bool value) {
  if (value == redraw_on_location_change_) return;
  redraw_on_location_change_ = value;
  RedrawMap();
}

std::unique_ptr<TZRVector> TZRUnit::GetVelocity() const {
  auto velocity = std::make_unique<TZRVector>(2);
  velocity->SetValue(0, velocity_x_);
  velocity->SetValue(1, velocity_y_);
  return velocity;
}

void TZRUnit::SetX(std::int32_t column) {
  TZRDrawMapObject::SetX(column);
  position_x_ = column;
}

void TZRUnit::SetY(std::int32_t row) {
  TZRDrawMapObject::SetY(row);
  position_y_ = row;
}

// The location only ever follows a position that has grown; a receding unit
// keeps its location. The new location is the rounded position, so it may run
// half a location ahead.
void TZRUnit::Tick() {
  TZRDrawMapObject::Tick();
  position_x_ += velocity_x_;
  position_y_ += velocity_y_;
  bool moved = false;
  if (position_x_ - X() >= 1.0) {
    StoreX(platform::RoundToInt32(position_x_));
    moved = true;
  }
  if (position_y_ - Y() >= 1.0) {
    StoreY(platform::RoundToInt32(position_y_));
    moved = true;
  }
  if (moved || !redraw_on_location_change_) RedrawMap();
}

bool TZRUnit::HitTest(double x, double y, double width, double height) const {
  const auto inside = [this](double cx, double cy) {
    return X() <= cx && cx <= X() + Width() && Y() <= cy && cy <= Y() + Height();
  };
  return inside(x, y) || inside(x, y + height) || inside(x + width, y + height) ||
         inside(x + width, y);
}

void TZRUnit::Serialize(platform::Stream& stream) const {
  TZRDrawMapObject::Serialize(stream);
  platform::WriteDouble(stream, velocity_x_);
  platform::WriteDouble(stream, velocity_y_);
  platform::WriteDouble(stream, position_x_);
  platform::WriteDouble(stream, position_y_);
}

void TZRUnit::Unserialize(platform::Stream& stream) {
  TZRDrawMapObject::Unserialize(stream);
  platform::ReadDouble(stream, velocity_x_);
  platform::ReadDouble(stream, velocity_y_);
  platform::ReadDouble(stream, position_x_);
  platform::ReadDouble(stream, position_y_);
}

void TZRUnit::RedrawMap() const {
  if (TZRMap* map = OwnerMap()) map->Redraw();
}

// The rules of a wall reach only as far as its own location and the lines
// around it, and some of them bound the unit along one axis alone: asked of
// every wall on the map they would stop a unit at walls far away. Those on
// the locations the unit's rectangle touches, borders included, are the ones
// whose sides it can meet.
void TZRUnit::MultiplyByBlocking(const TZRVector& intended, TZRVector& allowed) const {
  if (const TZRMap* map = OwnerMap()) {
    MultiplyByBlocking(*map, ObjectItself, intended, allowed);
  }
}

void TZRUnit::MultiplyByBlocking(const TZRMap& map, const TZRStandIn& stand_in,
                                 const TZRVector& intended, TZRVector& allowed) const {
  const std::int32_t first_column = Floor(std::ceil(PositionX()) - 1);
  const std::int32_t last_column = Floor(PositionX() + Width());
  const std::int32_t first_row = Floor(std::ceil(PositionY()) - 1);
  const std::int32_t last_row = Floor(PositionY() + Height());
  for (std::int64_t row = first_row; row <= last_row; ++row) {
    for (std::int64_t column = first_column; column <= last_column; ++column) {
      const auto objects =
          map.GetObjectsAt(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row));
      for (std::int32_t i = 0; i < objects->Count(); ++i) {
        const TZRLocationObject& object =
            stand_in(static_cast<const TZRLocationObject&>(*objects->GetItem(i)));
        if (object.IsUnit()) continue;
        const std::unique_ptr<TZRVector> blocking = object.GetBlockingVector(intended, *this);
        for (std::int32_t k = 0; k < allowed.Count(); ++k) {
          allowed.SetValue(k, allowed.GetValue(k) * blocking->GetValue(k));
        }
      }
    }
  }
}
