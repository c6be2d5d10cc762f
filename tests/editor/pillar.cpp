/*
 * Implements the tests' own map object, a factory for placing one and the registration that makes
 * its class known by name. Registration covers the real map classes too, so one call is enough.
 */
#include "tests/editor/pillar.h"

#include "map/axes_system.h"
#include "map/registration.h"

namespace testing_support {

ZR_DEFINE_CLASS(TZRPillar, &TZRDrawMapObject::Class(), platform::MakeInstance<TZRPillar>, "Столб")

void TZRPillar::Draw(platform::Image& image, std::int32_t location_size,
                     const TZRAxesSystem& axes) const {
  platform::Canvas& canvas = image.GetCanvas();
  canvas.MoveTo(axes.MapToScreenX(X() * location_size), axes.MapToScreenY(Y() * location_size));
  // The far end is the corner of the next location: at (1, 1) with size 30, the line runs from
  // (30, 30) to (60, 60) before the axes map it to the screen.
  canvas.LineTo(axes.MapToScreenX((X() + 1) * location_size),
                axes.MapToScreenY((Y() + 1) * location_size));
}

std::unique_ptr<TZRPillar> PillarAt(std::int32_t x, std::int32_t y) {
  auto pillar = std::make_unique<TZRPillar>();
  pillar->SetX(x);
  pillar->SetY(y);
  return pillar;
}

void RegisterEditorTestClasses() {
  RegisterMapClasses();
  platform::Classes().Register(TZRPillar::Class());
}

}  // namespace testing_support
