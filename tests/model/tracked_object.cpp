#include "tests/model/tracked_object.h"

#include "model/registration.h"

namespace testing_support {

ZR_DEFINE_CLASS(TZRTracked, &TZRObject::Class(), platform::MakeInstance<TZRTracked>,
                "Отслеживаемый")

void RegisterTestClasses() {
  RegisterModelClasses();
  platform::Classes().Register(TZRTracked::Class());
}

}  // namespace testing_support
