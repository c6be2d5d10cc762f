/*
 * Builds a map's JSON text by hand and chooses the form of its binary record. The header values go
 * to the stream first, then each object as a finished line. What an object holds beyond its class,
 * id and location comes from one function that returns pairs of name and value, so other code can
 * show the same members without parsing JSON.
 */
#include "tools/map_json.h"

#include <sstream>
#include <utility>
#include <vector>

#include "zorvan-map/json/json_text.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/map/version1_map_record.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/wall.h"

namespace {

std::string Int(std::int64_t value) {
  return std::to_string(value);
}

std::string AxesJson(const TZRAxesSystem* axes) {
  if (axes == nullptr) return "null";
  return "{\"originX\": " + Int(axes->OriginX()) + ", \"originY\": " + Int(axes->OriginY()) +
         ", \"scaleX\": " + json::FormatDouble(axes->ScaleX()) +
         ", \"scaleY\": " + json::FormatDouble(axes->ScaleY()) + "}";
}

// The class is tested before each cast, so a part of another class is still written, with its
// class and id alone. Sides and the closed state are written as the numbers of their bytes, not as
// letters or true and false.
std::string PartJson(const TZRNoun& part) {
  std::string text = "{\"class\": " + json::Quote(part.ClassName()) + ", \"id\": " + Int(part.Id());
  if (part.ClassType().InheritsFrom(TZRPartOfWall::Class())) {
    text += ", \"sides\": " + Int(static_cast<const TZRPartOfWall&>(part).Sides().Byte());
  }
  if (part.ClassType().InheritsFrom(TZRAbstractDoor::Class())) {
    text += ", \"closed\": " + Int(static_cast<const TZRAbstractDoor&>(part).ClosedByte());
  }
  return text + "}";
}

}  // namespace

std::string ObjectJson(const TZRLocationObject& object) {
  std::string text = "{\"class\": " + json::Quote(object.ClassName()) +
                     ", \"id\": " + Int(object.Id()) + ", \"x\": " + Int(object.X()) +
                     ", \"y\": " + Int(object.Y());
  // The values are JSON text already, so they are added without quoting them again.
  for (const JsonMember& member : ObjectMembers(object)) {
    text += ", \"" + std::string(member.name) + "\": " + member.value;
  }
  if (object.ClassType().InheritsFrom(TZRWall::Class())) {
    const auto& wall = static_cast<const TZRWall&>(object);
    text += ", \"parts\": [";
    for (std::int32_t i = 0; i < wall.Parts().Count(); ++i) {
      if (i != 0) text += ", ";
      text += PartJson(*wall.Parts().GetItem(i));
    }
    text += "]";
  }
  return text + "}";
}

// The names are views of string literals, so the members may outlive this call. An object that is
// neither a wall nor a unit gives an empty list.
std::vector<JsonMember> ObjectMembers(const TZRLocationObject& object) {
  std::vector<JsonMember> members;
  if (object.ClassType().InheritsFrom(TZRWall::Class())) {
    members.push_back({"sides", Int(static_cast<const TZRWall&>(object).Sides().Byte())});
  }
  if (object.ClassType().InheritsFrom(TZRUnit::Class())) {
    const auto& unit = static_cast<const TZRUnit&>(object);
    members.push_back({"velocityX", json::FormatDouble(unit.VelocityX())});
    members.push_back({"velocityY", json::FormatDouble(unit.VelocityY())});
    members.push_back({"positionX", json::FormatDouble(unit.PositionX())});
    members.push_back({"positionY", json::FormatDouble(unit.PositionY())});
  }
  return members;
}

// A stream that fails takes no more: the command reports the failure.
void WriteMapJson(const TZRMap& map, std::ostream& out) {
  out << "{\n  \"version\": " << Int(map.Version()) << ", \"id\": " << Int(map.Id())
      << ", \"nextId\": " << Int(map.NextId()) << ",\n  \"maxX\": " << Int(map.MaxX())
      << ", \"maxY\": " << Int(map.MaxY()) << ", \"locationSize\": " << Int(map.LocationSize())
      << ",\n  \"axes\": " << AxesJson(map.AxesSystem()) << ",\n  \"objects\": [";
  for (std::int32_t i = 0; i < map.Count() && out; ++i) {
    // The separator goes before each object, so that no comma follows the last one.
    out << (i == 0 ? "\n    " : ",\n    ") << ObjectJson(*map.GetItem(i));
  }
  // An empty map closes its list on the same line, as [].
  out << (map.Count() == 0 ? "]\n}\n" : "\n  ]\n}\n");
}

std::string MapToJson(const TZRMap& map) {
  std::ostringstream text;
  WriteMapJson(map, text);
  return std::move(text).str();
}

void WriteMapRecord(const TZRMap& map, platform::Stream& stream) {
  // The axes decide here, not Version(): a map whose version is 1 but which has an axes system
  // goes through its own Serialize.
  if (map.AxesSystem() == nullptr) {
    SerializeVersion1(map, stream);
  } else {
    map.Serialize(stream);
  }
}
