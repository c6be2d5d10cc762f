#include "zorvan-map/walls/registration.h"

#include "zorvan-map/map/map.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/model/container.h"
#include "zorvan-map/model/game_platform.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/wall.h"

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
