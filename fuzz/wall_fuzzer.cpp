// A wall record on its own, then the questions a game asks of it.
#include "fuzz/fuzz_input.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/walls/wall.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzOne(data, size, [](platform::Stream& stream) {
    TZRWall wall;
    wall.Unserialize(stream);
    for (TZRSide side : kAllSides) {
      wall.CanPass(side);
      wall.DoorState(side);
    }
    wall.GetDetails();
    TZRUnit unit;
    TZRVector movement(3);
    movement.SetValue(0, 0.5);
    movement.SetValue(1, -0.5);
    wall.GetBlockingVector(movement, unit);
    wall.HitTest(wall.X(), wall.Y(), 1.0, 1.0);
  });
}
