// A game loop on the Zorvan model in one file: it loads a map, puts a unit
// on it, runs the platform clock while a script says where the unit heads,
// prints where the unit went and where the walls stopped it, and asks how
// far a unit gets around a wall.
//
//   ./walker corridor.json         (or a map file: zrmtool build corridor.json corridor.zrm)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>

#include <zorvan-map/load/load_map.h>
#include <zorvan-map/map/map.h>
#include <zorvan-map/map/unit.h>
#include <zorvan-map/model/game_platform.h>
#include <zorvan-map/play/movement.h>
#include <zorvan-map/play/reach.h>

namespace {

// The game's own unit. Each tick it asks the sound movement how far the
// walls let it go by its velocity: up to the first closed side on the way,
// from either direction, then along that side. The unit's own tick moves it
// by that much, and it keeps the velocity it wants for the next tick.
class Walker : public TZRUnit {
 public:
  bool Blocked() const { return blocked_; }

  void Tick() override {
    const double wanted_x = VelocityX();
    const double wanted_y = VelocityY();
    const play::Movement moved = play::MoveUnit(*this, wanted_x, wanted_y);
    blocked_ = moved.stopped_x || moved.stopped_y;
    SetVelocityX(moved.x - PositionX());
    SetVelocityY(moved.y - PositionY());
    TZRUnit::Tick();  // Moves the position; the location follows it.
    SetVelocityX(wanted_x);
    SetVelocityY(wanted_y);
  }

 private:
  bool blocked_ = false;
};

// Where the walker heads, and for how many seconds of game time.
struct Leg {
  const char* direction;
  double velocity_x;  // In locations per second.
  double velocity_y;
  int seconds;
};

constexpr Leg kScript[] = {
    {"east", 0.5, 0.0, 5},
    {"north", 0.0, 0.5, 10},
    {"east", 0.5, 0.0, 3},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: walker MAP.zrm|MAP.json\n");
    return 2;
  }
  try {
    // The game's clock: each tick is one step of one second, and in each step
    // every child of the platform ticks: the map, and through it its objects.
    TZRPlatform platform;
    platform.SetStepsPerTick(1);
    platform.SetSecondsPerStep(1);
    // A map file or the JSON zrmtool dump writes; the loader registers the
    // classes a file names before it reads one.
    auto& map = static_cast<TZRMap&>(platform.Add(zorvan::LoadMap(argv[1])));
    std::printf("the map: %d objects on columns up to %d and rows up to %d\n",
                static_cast<int>(map.Count()), static_cast<int>(map.MaxX()),
                static_cast<int>(map.MaxY()));

    // The map owns the walker from now on. SetX and SetY refuse a location
    // beyond the map's limits.
    auto& walker = static_cast<Walker&>(map.Add(std::make_unique<Walker>()));
    walker.SetX(0);
    walker.SetY(0);

    for (const Leg& leg : kScript) {
      walker.SetVelocityX(leg.velocity_x);
      walker.SetVelocityY(leg.velocity_y);
      for (int second = 0; second < leg.seconds; ++second) {
        platform.Tick();
        const long seconds = std::lround(platform.GameTime() * 86400);
        std::printf("%3ld s  %-5s  position (%.2f, %.2f)  location (%d, %d)%s\n", seconds,
                    leg.direction, walker.PositionX(), walker.PositionY(),
                    static_cast<int>(walker.X()), static_cast<int>(walker.Y()),
                    walker.Blocked() ? "  blocked" : "");
      }
    }
    std::printf("the walker went from location (0, 0) to (%d, %d)\n", static_cast<int>(walker.X()),
                static_cast<int>(walker.Y()));

    // Where a unit can get from the start, stepping through the sides that
    // let it, with the doors as the map holds them: the same sides that
    // stopped the walker.
    const play::Reach reach(map, {0, 0}, play::DoorPolicy::AsSaved);
    std::printf("from (0, 0) a unit reaches %zu locations\n", reach.Count());
    if (const auto path = reach.PathTo({4, 0})) {
      std::printf("the shortest way to (4, 0) takes %zu steps\n", path->size() - 1);
    } else {
      std::printf("(4, 0) cannot be reached\n");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "walker: %s\n", e.what());
    return 1;
  }
  return 0;
}
