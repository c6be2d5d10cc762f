#include "tools/map_json.h"

#include <charconv>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include "tools/json_reader.h"
#include "tools/json_text.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/map/version1_map_record.h"
#include "zorvan-map/platform/printable_text.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/wall.h"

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

// ---- Reading ----

// A member's value as the checks need it: a scalar with its text (a number's
// literal, a string's content), an array or object only by its kind.
struct Value {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind;
  std::string text;
};

// Where a JSON object of the description stands; spelled out only for a
// message, so reading a million objects builds no path.
struct Place {
  enum class What { kRoot, kAxes, kObject, kPart };
  What what = What::kRoot;
  std::size_t object = 0;
  std::size_t part = 0;

  std::string Path() const {
    switch (what) {
      case What::kRoot:
        return "$";
      case What::kAxes:
        return "$.axes";
      case What::kObject:
        return "$.objects[" + Int(static_cast<std::int64_t>(object)) + "]";
      case What::kPart:
        return "$.objects[" + Int(static_cast<std::int64_t>(object)) + "].parts[" +
               Int(static_cast<std::int64_t>(part)) + "]";
    }
    return "$";
  }
};

// A member's value with the JSON path that leads to it, for messages.
class Field {
 public:
  Field(const Value& value, const Place& place, std::string_view name)
      : value_(value), place_(place), name_(name) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw MapJsonError(place_.Path() + "." + std::string(name_) + ": " + what);
  }

  bool IsNull() const { return value_.kind == Value::Kind::kNull; }
  bool IsObject() const { return value_.kind == Value::Kind::kObject; }

  void ExpectArray() const {
    if (value_.kind != Value::Kind::kArray) Fail("expected an array");
  }

  std::int64_t Integer(std::int64_t low, std::int64_t high) const {
    const std::string& text = value_.text;
    std::int64_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (value_.kind != Value::Kind::kNumber || result.ptr != text.data() + text.size() ||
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
    const std::string& text = value_.text;
    if (value_.kind == Value::Kind::kString) {
      if (const auto special = json::DoubleFromString(text)) return *special;
    }
    double number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (value_.kind != Value::Kind::kNumber || result.ptr != text.data() + text.size() ||
        result.ec != std::errc()) {
      Fail(
          "expected a number, \"Infinity\", \"-Infinity\", \"NaN\" or \"NaN:0x\" with the 16 hex "
          "digits of a NaN");
    }
    return number;
  }

  const std::string& String() const {
    if (value_.kind != Value::Kind::kString) Fail("expected a string");
    return value_.text;
  }

 private:
  const Value& value_;
  const Place& place_;
  std::string_view name_;
};

// The members of one JSON object of the description, in order.
class Record {
 public:
  void Reset(Place place) {
    place_ = place;
    members_.clear();
  }
  void Add(std::string name, Value value) {
    members_.emplace_back(std::move(name), std::move(value));
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw MapJsonError(place_.Path() + ": " + what);
  }

  // Members other than the allowed ones are refused, so typos are not ignored.
  void ExpectOnly(std::initializer_list<std::string_view> allowed) const {
    for (const auto& member : members_) {
      bool known = false;
      for (std::string_view name : allowed) known = known || member.first == name;
      if (!known) {
        throw MapJsonError(place_.Path() + "." + platform::PrintableText(member.first) +
                           ": unknown field");
      }
    }
  }

  Field Member(std::string_view name) const {
    for (const auto& member : members_) {
      if (member.first == name) return Field(member.second, place_, name);
    }
    Fail("missing field \"" + std::string(name) + "\"");
  }

 private:
  Place place_;
  std::vector<std::pair<std::string, Value>> members_;
};

std::unique_ptr<TZRDoor> DoorFrom(const Record& record) {
  record.ExpectOnly({"class", "id", "sides", "closed"});
  const Field class_field = record.Member("class");
  const std::string& name = class_field.String();
  if (name != TZRDoor::Class().name) {
    class_field.Fail("unknown part class \"" + platform::PrintableText(name) + "\"");
  }
  auto door = std::make_unique<TZRDoor>();
  door->SetSides(TZRSides::FromByte(record.Member("sides").Byte()));
  // Any byte but 0 is closed; the record stores it as 1.
  door->SetClosed(record.Member("closed").Byte() != 0);
  return door;
}

std::unique_ptr<TZRLocationObject> WallFrom(const Record& record,
                                            std::vector<std::unique_ptr<TZRDoor>>& doors) {
  record.ExpectOnly({"class", "id", "x", "y", "sides", "parts"});
  auto wall = std::make_unique<TZRWall>();
  wall->SetX(record.Member("x").Int32());
  wall->SetY(record.Member("y").Int32());
  wall->SetSides(TZRSides::FromByte(record.Member("sides").Byte()));
  record.Member("parts").ExpectArray();
  for (auto& door : doors) wall->Parts().AddPart(std::move(door));
  return wall;
}

std::unique_ptr<TZRLocationObject> UnitFrom(const Record& record) {
  record.ExpectOnly({"class", "id", "x", "y", "velocityX", "velocityY", "positionX", "positionY"});
  auto unit = std::make_unique<TZRUnit>();
  unit->SetX(record.Member("x").Int32());
  unit->SetY(record.Member("y").Int32());
  unit->SetVelocityX(record.Member("velocityX").Double());
  unit->SetVelocityY(record.Member("velocityY").Double());
  unit->SetPositionX(record.Member("positionX").Double());
  unit->SetPositionY(record.Member("positionY").Double());
  return unit;
}

std::unique_ptr<TZRLocationObject> ObjectFrom(const Record& record,
                                              std::vector<std::unique_ptr<TZRDoor>>& doors) {
  const Field class_field = record.Member("class");
  const std::string& name = class_field.String();
  if (name == TZRWall::Class().name) return WallFrom(record, doors);
  if (name == TZRUnit::Class().name) return UnitFrom(record);
  class_field.Fail("unknown class \"" + platform::PrintableText(name) + "\"");
}

// Builds the map from the reader's events. Each object of "objects" is made
// as soon as it ends, each door as soon as it ends; member values are kept
// only for the object being read, and values the description has no place
// for are passed over, so memory follows the model, not the text. The map
// itself is made at the end, when the limits are known: like a map read from
// a file, it may hold objects beyond them.
class MapBuilder final : public json::Handler {
 public:
  std::unique_ptr<TZRMap> TakeMap() { return std::move(map_); }

  void Null() override { Scalar(Value{Value::Kind::kNull, {}}); }
  void Boolean(bool value) override { Scalar(Value{Value::Kind::kBool, value ? "true" : "false"}); }
  void Number(std::string_view text) override {
    Scalar(Value{Value::Kind::kNumber, std::string(text)});
  }
  void String(std::string&& text) override { Scalar(Value{Value::Kind::kString, std::move(text)}); }

  void Key(std::string&& name) override { Top().key = std::move(name); }

  void StartObject() override {
    if (open_ == 0) return Open(Level::kRoot, Place{});
    Level& level = Top();
    switch (level.kind) {
      case Level::kObjects:
        return Open(Level::kObject, Place{Place::What::kObject, level.items++, 0});
      case Level::kParts:
        return Open(Level::kPart, Place{Place::What::kPart, object_, level.items++});
      case Level::kRoot:
        if (level.key == "axes") {
          level.record.Add(std::move(level.key), Value{Value::Kind::kObject, {}});
          return Open(Level::kAxes, Place{Place::What::kAxes});
        }
        break;
      default:
        break;
    }
    Container(Value::Kind::kObject);
  }

  void StartArray() override {
    if (open_ == 0) NotAnObject(Place{});
    Level& level = Top();
    if (level.kind == Level::kRoot && level.key == "objects") {
      level.record.Add(std::move(level.key), Value{Value::Kind::kArray, {}});
      return Open(Level::kObjects, Place{});
    }
    if (level.kind == Level::kObject && level.key == "parts") {
      level.record.Add(std::move(level.key), Value{Value::Kind::kArray, {}});
      return Open(Level::kParts, Place{});
    }
    Container(Value::Kind::kArray);
  }

  void EndObject() override {
    Level& level = Top();
    switch (level.kind) {
      case Level::kRoot:
        Finish(level.record);
        break;
      case Level::kAxes:
        std::swap(axes_, level.record);
        break;
      case Level::kObject:
        objects_.push_back(ObjectFrom(level.record, doors_));
        doors_.clear();
        ++object_;
        break;
      case Level::kPart:
        doors_.push_back(DoorFrom(level.record));
        break;
      default:
        break;
    }
    Close();
  }

  void EndArray() override { Close(); }

 private:
  // What a JSON object or array of the description is; kSkipped for one it
  // has no place for, whose content is passed over.
  struct Level {
    enum Kind { kRoot, kAxes, kObjects, kObject, kParts, kPart, kSkipped };
    Kind kind = kSkipped;
    Record record;
    // The name of the member whose value comes next.
    std::string key;
    // Items so far, in an array.
    std::size_t items = 0;
  };

  Level& Top() { return levels_[open_ - 1]; }
  const Level& Top() const { return levels_[open_ - 1]; }

  // Levels are kept when closed, so the next object reuses their storage.
  void Open(Level::Kind kind, Place place) {
    if (open_ == levels_.size()) levels_.emplace_back();
    Level& level = levels_[open_++];
    level.kind = kind;
    level.record.Reset(place);
    level.items = 0;
  }

  void Close() { --open_; }

  [[noreturn]] static void NotAnObject(const Place& place) {
    throw MapJsonError(place.Path() + ": expected an object");
  }

  // An item of "objects" or "parts" must be an object.
  void CheckNotItem() const {
    const Level& level = Top();
    if (level.kind == Level::kObjects) {
      NotAnObject(Place{Place::What::kObject, level.items, 0});
    }
    if (level.kind == Level::kParts) {
      NotAnObject(Place{Place::What::kPart, object_, level.items});
    }
  }

  void Scalar(Value value) {
    if (open_ == 0) NotAnObject(Place{});
    CheckNotItem();
    Level& level = Top();
    if (level.kind != Level::kSkipped) level.record.Add(std::move(level.key), std::move(value));
  }

  // An array or object where the description has no place for one: noted as
  // the member's value, its content passed over.
  void Container(Value::Kind kind) {
    CheckNotItem();
    Level& level = Top();
    if (level.kind != Level::kSkipped) level.record.Add(std::move(level.key), Value{kind, {}});
    Open(Level::kSkipped, Place{});
  }

  void Finish(const Record& root) {
    root.ExpectOnly({"version", "id", "nextId", "maxX", "maxY", "locationSize", "axes", "objects"});
    auto map = std::make_unique<TZRMap>();
    const Field axes_field = root.Member("axes");
    if (axes_field.IsNull()) {
      const Field location_size = root.Member("locationSize");
      if (location_size.Int32() != 1) {
        location_size.Fail("must be 1 for a map without axes (its record holds no location size)");
      }
    } else {
      if (!axes_field.IsObject()) axes_field.Fail("expected an object");
      axes_.ExpectOnly({"originX", "originY", "scaleX", "scaleY"});
      auto axes = std::make_unique<TZRAxesSystem>();
      axes->SetOriginX(axes_.Member("originX").Int32());
      axes->SetOriginY(axes_.Member("originY").Int32());
      axes->SetScaleX(axes_.Member("scaleX").Double());
      axes->SetScaleY(axes_.Member("scaleY").Double());
      map->AdoptAxesSystem(std::move(axes));
    }
    map->SetLocationSize(root.Member("locationSize").Int32());
    // Limits first, while the map is empty.
    map->SetMaxX(root.Member("maxX").Int32());
    map->SetMaxY(root.Member("maxY").Int32());
    root.Member("objects").ExpectArray();
    for (auto& object : objects_) map->Add(std::move(object));
    objects_.clear();
    map_ = std::move(map);
  }

  std::vector<Level> levels_;
  std::size_t open_ = 0;
  Record axes_;
  std::vector<std::unique_ptr<TZRLocationObject>> objects_;
  // The doors of the object being read, and its index in "objects".
  std::vector<std::unique_ptr<TZRDoor>> doors_;
  std::size_t object_ = 0;
  std::unique_ptr<TZRMap> map_;
};

}  // namespace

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
    out << (i == 0 ? "\n    " : ",\n    ") << ObjectJson(*map.GetItem(i));
  }
  out << (map.Count() == 0 ? "]\n}\n" : "\n  ]\n}\n");
}

std::string MapToJson(const TZRMap& map) {
  std::ostringstream text;
  WriteMapJson(map, text);
  return std::move(text).str();
}

std::unique_ptr<TZRMap> MapFromJson(platform::Stream& text) {
  MapBuilder builder;
  json::Read(text, builder);
  return builder.TakeMap();
}

void WriteMapRecord(const TZRMap& map, platform::Stream& stream) {
  if (map.AxesSystem() == nullptr) {
    SerializeVersion1(map, stream);
  } else {
    map.Serialize(stream);
  }
}
