/*
 * Builds the doors, walls and units the wall tests work on. Walls and units are set up through
 * their setters, while a door goes through the reading code: MakeDoor writes a record into memory
 * and has a new door unserialize it. MakeWall gets its doors from there.
 */
#include "tests/walls/walls_fixture.h"

#include "zorvan-map/model/string_atom.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/platform/stream_atoms.h"
#include "zorvan-map/walls/registration.h"

namespace walls_testing {

EditorMap::EditorMap() {
  RegisterZorvanClasses();
}

std::unique_ptr<TZRDoor> MakeDoor(DoorFields fields) {
  platform::MemoryStream record;
  WriteString("TZRDoor", record);
  platform::WriteInt32(record, TZRBaseClass::CurrentVersion());
  platform::WriteInt32(record, 0);
  platform::WriteByte(record, fields.sides.Byte());
  platform::WriteByte(record, fields.closed);
  // Writing left the position behind the last byte; the door has to read from the first one.
  record.Seek(0);
  auto door = std::make_unique<TZRDoor>();
  door->Unserialize(record);
  return door;
}

std::unique_ptr<TZRWall> MakeWall(std::int32_t x, std::int32_t y, TZRSides sides,
                                  std::initializer_list<DoorFields> doors) {
  auto wall = std::make_unique<TZRWall>();
  wall->SetX(x);
  wall->SetY(y);
  wall->SetSides(sides);
  for (const DoorFields& door : doors) wall->Parts().AddPart(MakeDoor(door));
  return wall;
}

std::unique_ptr<TZRUnit> MakeUnit(double x, double y, double width, double height) {
  auto unit = std::make_unique<TZRUnit>();
  unit->SetPositionX(x);
  unit->SetPositionY(y);
  unit->SetWidth(width);
  unit->SetHeight(height);
  return unit;
}

}  // namespace walls_testing
