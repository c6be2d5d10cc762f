/*
 * Defines the class descriptor of TZRTracked and registers it beside the container and platform,
 * so that records and CreateFromName can make one by name.
 */
#include "tests/model/tracked_object.h"

#include "zorvan-map/model/container.h"
#include "zorvan-map/model/game_platform.h"

namespace testing_support {

ZR_DEFINE_CLASS(TZRTracked, &TZRObject::Class(), platform::MakeInstance<TZRTracked>,
                "Отслеживаемый")

void RegisterTestClasses() {
  platform::ClassRegistry& classes = platform::Classes();
  classes.Register(TZRContainer::Class());
  classes.Register(TZRPlatform::Class());
  classes.Register(TZRTracked::Class());
}

}  // namespace testing_support
