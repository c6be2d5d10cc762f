#include "tools/map_json.h"

#include <charconv>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "map/unit.h"
#include "walls/ZorvanParts.h"
#include "walls/wall.h"

namespace {

// ---- Writing ----

std::string Int(std::int64_t value) {
  return std::to_string(value);
}

std::string AxesJson(const TZRAxesSystem* axes) {
  if (axes == nullptr) return "null";
  return "{\"originX\": " + Int(axes->OriginX()) + ", \"originY\": " + Int(axes->OriginY()) +
         ", \"scaleX\": " + json::FormatDouble(axes->ScaleX()) +
         ", \"scaleY\": " + json::FormatDouble(axes->ScaleY()) + "}";
}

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

std::string ObjectJson(const TZRLocationObject& object) {
  std::string text = "{\"class\": " + json::Quote(object.ClassName()) +
                     ", \"id\": " + Int(object.Id()) + ", \"x\": " + Int(object.X()) +
                     ", \"y\": " + Int(object.Y());
  if (object.ClassType().InheritsFrom(TZRWall::Class())) {
    const auto& wall = static_cast<const TZRWall&>(object);
    text += ", \"sides\": " + Int(wall.Sides().Byte()) + ", \"parts\": [";
    for (std::int32_t i = 0; i < wall.Parts().Count(); ++i) {
      if (i != 0) text += ", ";
      text += PartJson(*wall.Parts().GetItem(i));
    }
    text += "]";
  }
  if (object.ClassType().InheritsFrom(TZRUnit::Class())) {
    const auto& unit = static_cast<const TZRUnit&>(object);
    text += ", \"velocityX\": " + json::FormatDouble(unit.VelocityX()) +
            ", \"velocityY\": " + json::FormatDouble(unit.VelocityY()) +
            ", \"positionX\": " + json::FormatDouble(unit.PositionX()) +
            ", \"positionY\": " + json::FormatDouble(unit.PositionY());
  }
  return text + "}";
}

// ---- Reading ----

// A JSON value with the path that leads to it, for messages.
class Field {
 public:
  Field(const json::Value& value, std::string path) : value_(value), path_(std::move(path)) {}

  [[noreturn]] void Fail(const std::string& what) const { throw MapJsonError(path_ + ": " + what); }

  const json::Value& Value() const { return value_; }
  const std::string& Path() const { return path_; }

  // Members other than the allowed ones are refused, so typos are not ignored.
  void ExpectObject(std::initializer_list<std::string_view> allowed) const {
    if (value_.GetKind() != json::Value::Kind::kObject) Fail("expected an object");
    for (const auto& member : value_.Members()) {
      bool known = false;
      for (std::string_view name : allowed) known = known || member.first == name;
      if (!known) Field(member.second, path_ + "." + member.first).Fail("unknown field");
    }
  }

  Field Member(std::string_view key) const {
    const json::Value* member = value_.Find(key);
    if (member == nullptr) Fail("missing field \"" + std::string(key) + "\"");
    return Field(*member, path_ + "." + std::string(key));
  }

  const std::vector<json::Value>& Array() const {
    if (value_.GetKind() != json::Value::Kind::kArray) Fail("expected an array");
    return value_.Items();
  }

  std::int64_t Integer(std::int64_t low, std::int64_t high) const {
    const std::string& text = value_.Text();
    std::int64_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (value_.GetKind() != json::Value::Kind::kNumber || result.ptr != text.data() + text.size() ||
        result.ec != std::errc()) {
      Fail("expected a whole number from " + Int(low) + " to " + Int(high));
    }
    if (number < low || number > high) {
      Fail(text + " is out of range " + Int(low) + " to " + Int(high));
    }
    return number;
  }

  std::int32_t Int32() const {
    return static_cast<std::int32_t>(Integer(std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()));
  }
  std::uint8_t Byte() const { return static_cast<std::uint8_t>(Integer(0, 255)); }

  double Double() const {
    if (value_.GetKind() == json::Value::Kind::kString) {
      if (value_.Text() == "NaN") return std::numeric_limits<double>::quiet_NaN();
      if (value_.Text() == "Infinity") return std::numeric_limits<double>::infinity();
      if (value_.Text() == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    double number = 0;
    const std::string& text = value_.Text();
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (value_.GetKind() != json::Value::Kind::kNumber || result.ptr != text.data() + text.size() ||
        result.ec != std::errc()) {
      Fail("expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
    }
    return number;
  }

  std::string String() const {
    if (value_.GetKind() != json::Value::Kind::kString) Fail("expected a string");
    return value_.Text();
  }

 private:
  const json::Value& value_;
  std::string path_;
};

std::unique_ptr<TZRDoor> DoorFrom(const Field& field) {
  field.ExpectObject({"class", "id", "sides", "closed"});
  const std::string name = field.Member("class").String();
  if (name != TZRDoor::Class().name)
    field.Member("class").Fail("unknown part class \"" + name + "\"");
  auto door = std::make_unique<TZRDoor>();
  door->SetSides(TZRSides::FromByte(field.Member("sides").Byte()));
  // Any byte but 0 is closed; the record stores it as 1.
  door->SetClosed(field.Member("closed").Byte() != 0);
  return door;
}

std::unique_ptr<TZRLocationObject> WallFrom(const Field& field) {
  field.ExpectObject({"class", "id", "x", "y", "sides", "parts"});
  auto wall = std::make_unique<TZRWall>();
  wall->SetX(field.Member("x").Int32());
  wall->SetY(field.Member("y").Int32());
  wall->SetSides(TZRSides::FromByte(field.Member("sides").Byte()));
  const Field parts = field.Member("parts");
  const auto& items = parts.Array();
  for (std::size_t i = 0; i < items.size(); ++i) {
    wall->Parts().AddPart(DoorFrom(Field(items[i], parts.Path() + "[" + Int(i) + "]")));
  }
  return wall;
}

std::unique_ptr<TZRLocationObject> UnitFrom(const Field& field) {
  field.ExpectObject({"class", "id", "x", "y", "velocityX", "velocityY", "positionX", "positionY"});
  auto unit = std::make_unique<TZRUnit>();
  unit->SetX(field.Member("x").Int32());
  unit->SetY(field.Member("y").Int32());
  unit->SetVelocityX(field.Member("velocityX").Double());
  unit->SetVelocityY(field.Member("velocityY").Double());
  unit->SetPositionX(field.Member("positionX").Double());
  unit->SetPositionY(field.Member("positionY").Double());
  return unit;
}

std::unique_ptr<TZRLocationObject> ObjectFrom(const Field& field) {
  if (field.Value().GetKind() != json::Value::Kind::kObject) field.Fail("expected an object");
  const Field class_field = field.Member("class");
  const std::string name = class_field.String();
  if (name == TZRWall::Class().name) return WallFrom(field);
  if (name == TZRUnit::Class().name) return UnitFrom(field);
  class_field.Fail("unknown class \"" + name + "\"");
}

}  // namespace

std::string MapToJson(const TZRMap& map) {
  std::string text = "{\n  \"version\": " + Int(map.Version()) + ", \"id\": " + Int(map.Id()) +
                     ", \"nextId\": " + Int(map.NextId()) + ",\n  \"maxX\": " + Int(map.MaxX()) +
                     ", \"maxY\": " + Int(map.MaxY()) +
                     ", \"locationSize\": " + Int(map.LocationSize()) +
                     ",\n  \"axes\": " + AxesJson(map.AxesSystem()) + ",\n  \"objects\": [";
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    text += i == 0 ? "\n    " : ",\n    ";
    text += ObjectJson(*map.GetItem(i));
  }
  text += map.Count() == 0 ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

std::unique_ptr<TZRMap> MapFromJson(const json::Value& document) {
  const Field root(document, "$");
  root.ExpectObject({"version", "id", "nextId", "maxX", "maxY", "locationSize", "axes", "objects"});
  auto map = std::make_unique<TZRMap>();
  const Field axes_field = root.Member("axes");
  if (axes_field.Value().IsNull()) {
    axes_field.Fail("a map needs an axes system to be written");
  }
  axes_field.ExpectObject({"originX", "originY", "scaleX", "scaleY"});
  auto axes = std::make_unique<TZRAxesSystem>();
  axes->SetOriginX(axes_field.Member("originX").Int32());
  axes->SetOriginY(axes_field.Member("originY").Int32());
  axes->SetScaleX(axes_field.Member("scaleX").Double());
  axes->SetScaleY(axes_field.Member("scaleY").Double());
  map->AdoptAxesSystem(std::move(axes));
  map->SetLocationSize(root.Member("locationSize").Int32());
  // Limits first, while the map is empty: like a map read from a file, the
  // description may hold objects beyond them.
  map->SetMaxX(root.Member("maxX").Int32());
  map->SetMaxY(root.Member("maxY").Int32());

  const Field objects = root.Member("objects");
  const auto& items = objects.Array();
  for (std::size_t i = 0; i < items.size(); ++i) {
    map->Add(ObjectFrom(Field(items[i], objects.Path() + "[" + Int(i) + "]")));
  }
  return map;
}
