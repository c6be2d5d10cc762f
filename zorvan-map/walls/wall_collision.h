#pragma once

#include <memory>

#include "zorvan-map/map/unit.h"
#include "zorvan-map/model/vector.h"
#include "zorvan-map/walls/wall.h"

// A wall's answers to a moving unit, as TZRWall::HitTest and
// TZRWall::GetBlockingVector give them.

// Whether a side of the wall touches the rectangle at (x, y) of that size,
// in locations.
bool WallHitTest(const TZRWall& wall, double x, double y, double width, double height);

// The components of the movement the wall lets the unit make: 1 for each
// that it leaves, 0 for each that a closed side stops.
std::unique_ptr<TZRVector> WallBlockingVector(const TZRWall& wall, const TZRVector& movement,
                                              const TZRUnit& unit);
