#include "tools/map_input.h"

#include <unistd.h>

#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/descriptor_read_stream.h"

// Standard input is read as the record asks for its bytes, so that a stream
// that is no map fails at its first bytes; what follows a whole record is
// then read and dropped, as a file is held to the limit whole.
std::unique_ptr<TZRMap> ReadMapInput(const std::string& name) {
  if (name != "-") return ReadMapFile(name);
  platform::DescriptorReadStream input(STDIN_FILENO, "standard input");
  auto map = ReadMap(input);
  input.SkipRest();
  return map;
}

std::unique_ptr<TZRMap> ReadRecordedMap(const std::string& name) {
  std::unique_ptr<TZRMap> map = ReadMapInput(name);
  if (map->Version() < 2) map->SetAxesSystem(nullptr);
  return map;
}
