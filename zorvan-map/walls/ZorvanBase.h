#pragma once

// The object model in one header: every class of the model, the map and the
// walls, except the door, which has its own header ZorvanParts.h.

#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/map/draw_map_object.h"
#include "zorvan-map/map/location_object.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/map/parts_container.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/model/base_class.h"
#include "zorvan-map/model/collection.h"
#include "zorvan-map/model/container.h"
#include "zorvan-map/model/game_object.h"
#include "zorvan-map/model/game_platform.h"
#include "zorvan-map/model/noun.h"
#include "zorvan-map/model/picture_holder.h"
#include "zorvan-map/model/pointer_collection.h"
#include "zorvan-map/model/vector.h"
#include "zorvan-map/walls/compare_with_precision.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/side.h"
#include "zorvan-map/walls/wall.h"
#include "zorvan-map/walls/wall_parts.h"
#include "zorvan-map/walls/wall_parts_container.h"
