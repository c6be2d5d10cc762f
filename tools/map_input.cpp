#include "tools/map_input.h"

#include "map/map_file.h"
#include "tools/tool_io.h"

std::unique_ptr<TZRMap> ReadMapInput(const std::string& name) {
  if (name == "-") return ReadMapBytes(ReadInput(name));
  return ReadMapFile(name);
}

std::unique_ptr<TZRMap> ReadRecordedMap(const std::string& name) {
  std::unique_ptr<TZRMap> map = ReadMapInput(name);
  if (map->Version() < 2) map->SetAxesSystem(nullptr);
  return map;
}
