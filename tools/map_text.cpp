/*
 * Writes a map's objects and then its fields as lines of text; a stream that fails among the
 * objects ends the writing early.
 */
#include "tools/map_text.h"

#include <sstream>

#include "tools/map_fields.h"
#include "tools/object_match.h"

void WriteMapText(const TZRMap& map, std::ostream& out) {
  for (const MatchedObject& object : MatchObjects(map)) {
    if (!out) return;
    out << object.Text() << "\n";
  }
  for (const std::string& line : MapFieldLines(MapFieldsOf(map))) out << line << "\n";
}

std::string MapToText(const TZRMap& map) {
  std::ostringstream text;
  WriteMapText(map, text);
  return std::move(text).str();
}
