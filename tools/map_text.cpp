/*
 * The sorted order comes from MatchObjects; nothing is sorted here, and each line ends in a
 * newline.
 */
#include "tools/map_text.h"

#include "tools/map_fields.h"
#include "tools/object_match.h"

std::string MapToText(const TZRMap& map) {
  std::string text;
  for (const MatchedObject& object : MatchObjects(map)) text += object.Text() + "\n";
  for (const std::string& line : MapFieldLines(MapFieldsOf(map))) text += line + "\n";
  return text;
}
