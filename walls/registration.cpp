#include "walls/registration.h"

#include "map/map.h"
#include "map/unit.h"
#include "model/container.h"
#include "model/game_platform.h"
#include "walls/ZorvanParts.h"
#include "walls/wall.h"

// In the order the library registers them; the door comes last, since its
// unit builds on the rest.
void RegisterZorvanClasses() {
  platform::ClassRegistry& classes = platform::Classes();
  classes.Register(TZRBaseClass::Class());
  classes.Register(TZRContainer::Class());
  classes.Register(TZRMap::Class());
  classes.Register(TZRPlatform::Class());
  classes.Register(TZRWall::Class());
  classes.Register(TZRUnit::Class());
  classes.Register(TZRDoor::Class());
}
