/*
 * Fills the process-wide registry; each class named here brings its unregistered ancestors with
 * it.
 */
#include "model/registration.h"

#include "model/container.h"
#include "model/game_platform.h"

void RegisterModelClasses() {
  platform::ClassRegistry& classes = platform::Classes();
  classes.Register(TZRBaseClass::Class());
  classes.Register(TZRContainer::Class());
  classes.Register(TZRPlatform::Class());
}
