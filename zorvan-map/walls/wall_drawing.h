#pragma once

#include <cstdint>

#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/map/location_object.h"
#include "zorvan-map/platform/image.h"
#include "zorvan-map/walls/wall.h"

// How a wall is drawn, as TZRWall::Draw and TZRWall::DrawReach give it.

// How far beyond its location any wall's drawing may reach.
TZRDrawReach WallDrawReach();

// The wall's sides as lines through the axes; a side with a door gets its
// hinge circle, and an open door's side is drawn swung open.
void DrawWall(const TZRWall& wall, platform::Image& image, std::int32_t location_size,
              const TZRAxesSystem& axes);
