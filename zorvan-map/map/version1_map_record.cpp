/*
 * Writes the header by hand, since the model's own would carry the current version and an Id.
 */
#include "zorvan-map/map/version1_map_record.h"

#include "zorvan-map/model/string_atom.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/platform/stream_atoms.h"

void SerializeVersion1(const TZRMap& map, platform::Stream& stream) {
  WriteString(map.ClassName(), stream);
  platform::WriteInt32(stream, 1);
  // The record holds the highest index, not the count: 3 children give 2, none give -1.
  platform::WriteInt32(stream, platform::WrapSub(map.Count(), 1));
  map.SerializeChildren(stream);
  platform::WriteInt32(stream, map.MaxX());
  platform::WriteInt32(stream, map.MaxY());
}
