#pragma once

// The object model in one header: every class of the model, the map and the
// walls, except the door, which has its own header ZorvanParts.h.

#include "map/axes_system.h"
#include "map/draw_map_object.h"
#include "map/location_object.h"
#include "map/map.h"
#include "map/parts_container.h"
#include "map/unit.h"
#include "model/base_class.h"
#include "model/collection.h"
#include "model/container.h"
#include "model/game_object.h"
#include "model/game_platform.h"
#include "model/noun.h"
#include "model/picture_holder.h"
#include "model/pointer_collection.h"
#include "model/vector.h"
#include "walls/compare_with_precision.h"
#include "walls/registration.h"
#include "walls/side.h"
#include "walls/wall.h"
#include "walls/wall_parts.h"
#include "walls/wall_parts_container.h"
