/*
 * Adds the map and platform classes to the class registry after the model's registration has run.
 */
#include "map/registration.h"

#include "map/map.h"
#include "model/game_platform.h"
#include "model/registration.h"

void RegisterMapClasses() {
  RegisterModelClasses();
  platform::Classes().Register(TZRMap::Class());
  platform::Classes().Register(TZRPlatform::Class());
}
