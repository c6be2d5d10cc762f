/*
 * Gives map tests a drawable object whose place shows up as one recorded MoveTo, and registers it
 * with the map's classes so that they can be found by name when a record is read.
 */
#include "tests/map/marker.h"

#include "zorvan-map/map/map.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/model/game_platform.h"
#include "zorvan-map/platform/numbers.h"

namespace testing_support {

ZR_DEFINE_CLASS(TZRMarker, &TZRDrawMapObject::Class(), platform::MakeInstance<TZRMarker>, nullptr)

void TZRMarker::Draw(platform::Image& image, std::int32_t location_size,
                     const TZRAxesSystem& axes) const {
  // Locations become map units before the axes turn them into screen positions: location 3 with
  // size 20 passes 60 to MapToScreenX.
  image.GetCanvas().MoveTo(axes.MapToScreenX(platform::WrapMul(X(), location_size)),
                           axes.MapToScreenY(platform::WrapMul(Y(), location_size)));
}

std::unique_ptr<TZRMarker> MarkerAt(std::int32_t x, std::int32_t y) {
  auto marker = std::make_unique<TZRMarker>();
  marker->SetX(x);
  marker->SetY(y);
  return marker;
}

void RegisterMapTestClasses() {
  platform::ClassRegistry& classes = platform::Classes();
  classes.Register(TZRContainer::Class());
  classes.Register(TZRMap::Class());
  classes.Register(TZRPlatform::Class());
  classes.Register(TZRUnit::Class());
  classes.Register(TZRMarker::Class());
}

}  // namespace testing_support
