/*
 * Checks both directions between JSON text and maps: text is built into a map and compared as file
 * bytes or by its fields, and maps are dumped back to text. FromJson is the way in for the tests
 * that build a map, and Refusal wraps it to turn a thrown error into a string that a table can
 * compare. Each test registers the classes first, because objects are named by class in both the
 * JSON and the map files.
 */
#include "tools/map_json.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "tests/tools/map_files.h"
#include "zorvan-map/json/json_reader.h"
#include "zorvan-map/json/map_from_json.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/byte_span_stream.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/walls/registration.h"

namespace {

// The span points at the caller's characters without copying them, so the text must stay alive
// until the map is built, which it does for the literals and strings used here.
std::unique_ptr<TZRMap> FromJson(std::string_view text) {
  platform::ByteSpanStream stream(
      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return MapFromJson(stream);
}

// The ids in the text, 7, 99 and 5, are deliberately not those of the expected file: the map
// numbers its objects itself. The sides value 5 is left (1) plus top (4).
TEST(MapJson, BuildsTheMapThroughTheModelAndWritesTheWorkedExample) {
  RegisterZorvanClasses();
  const auto map = FromJson(R"({
    "version": 4, "id": 7, "nextId": 99, "maxX": 40, "maxY": 40, "locationSize": 30,
    "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0},
    "objects": [{"class": "TZRWall", "id": 5, "x": 2, "y": 3, "sides": 5, "parts": []}]})");
  EXPECT_EQ(testing_support::Written(*map), testing_support::OneWallMapFile());
}

// A wall at 20,30 lies far outside limits of 0,0, and must be neither refused nor moved.
TEST(MapJson, ObjectsBeyondTheLimitsAreKeptAsMapFilesMayHoldThem) {
  RegisterZorvanClasses();
  const auto map = FromJson(R"({
    "maxX": 0, "maxY": 0, "locationSize": 30,
    "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0},
    "objects": [{"class": "TZRWall", "x": 20, "y": 30, "sides": 1, "parts": []}]})");
  EXPECT_EQ(map->MaxX(), 0);
  EXPECT_EQ(map->GetItem(0)->X(), 20);
}

// The file holds 0 as the wall's id and the dump prints 1, since reading renumbers objects. The
// object is searched for as one string, so the order and spacing of its fields are checked too.
TEST(MapJson, DumpOfAReadMapNamesEveryField) {
  RegisterZorvanClasses();
  const auto map = ReadMapBytes(testing_support::OneWallMapFile());
  const std::string text = MapToJson(*map);
  EXPECT_NE(
      text.find(
          "{\"class\": \"TZRWall\", \"id\": 1, \"x\": 2, \"y\": 3, \"sides\": 5, \"parts\": []}"),
      std::string::npos)
      << text;
}

// A map without axes is written as the record of version 1, which has none,
// so that readers give it their own.
TEST(MapJson, AMapWithoutAxesIsWrittenAsTheRecordOfVersionOne) {
  RegisterZorvanClasses();
  // The location size has to be 1 here: a version 1 record has no room for one, and any other
  // value is refused when axes is null.
  const auto map = FromJson(R"({"version": 1, "id": 0, "nextId": 1,
    "maxX": 40, "maxY": 40, "locationSize": 1, "axes": null,
    "objects": [{"class": "TZRWall", "id": 0, "x": 2, "y": 3, "sides": 5, "parts": []}]})");
  EXPECT_EQ(map->AxesSystem(), nullptr);
  EXPECT_NE(MapToJson(*map).find("\"axes\": null"), std::string::npos);
  platform::MemoryStream record;
  WriteMapRecord(*map, record);
  EXPECT_EQ(record.Bytes(), testing_support::Version1MapFile());
}

// Gives the error message, or "built" when the text was accepted, so that success and refusal fit
// in one table column. Any other exception type escapes and fails the test.
std::string Refusal(const std::string& text) {
  try {
    FromJson(text);
  } catch (const MapJsonError& e) {
    return e.what();
  } catch (const json::ParseError& e) {
    return e.what();
  }
  return "built";
}

// Objects are built as they are read, so the members of one may come in any
// order and the limits may follow the objects; values the description has no
// place for are passed over, whatever they hold.
TEST(MapJson, BuildsWhileReadingAndRefusesWhatHasNoPlace) {
  RegisterZorvanClasses();
  const std::string axes =
      R"("axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0})";
  const std::string wall = R"({"class": "TZRWall", "x": 1, "y": 1, "sides": 5, "parts": []})";
  // Paths count from zero, and the first problem met in the text is the one reported: parts[0]
  // without a class is named before the array at parts[1]. The location size is checked before the
  // objects, so "objects": {} is only reported once the size is 1. Control characters from the
  // input come back escaped in messages. The digits 3ff0000000000000 are the bits of 1.0, not of a
  // NaN, so that value is refused.
  const struct {
    std::string json;
    std::string outcome;
  } cases[] = {
      {R"({"objects": [{"parts": [{"closed": 1, "sides": 2, "class": "TZRDoor"}], "sides": 1,
          "y": 50, "x": 60, "class": "TZRWall"}], "maxX": 0, "maxY": 0, "locationSize": 30, )" +
           axes + "}",
       "built"},
      {"[1, 2]", "$: expected an object"},
      {"7", "$: expected an object"},
      {R"({"objects": [)" + wall + ", 3]}", "$.objects[1]: expected an object"},
      {R"({"objects": [)" + wall + R"(, {"class": "TZRWall", "parts": [{}, []]}]})",
       "$.objects[1].parts[0]: missing field \"class\""},
      {R"({"objects": [{"class": "TZRWall",
          "parts": [{"class": "TZRDoor", "sides": 1, "closed": 0}, []]}]})",
       "$.objects[0].parts[1]: expected an object"},
      {R"({"objects": [)" + wall +
           R"(, {"class": "TZRWall", "x": 1, "y": 1, "sides": 5, "parts": {}}]})",
       "$.objects[1].parts: expected an array"},
      {R"({"maxX": 1, "maxY": 1, "locationSize": 30, "axes": [], "objects": []})",
       "$.axes: expected an object"},
      {R"({"maxX": 1, "maxY": 1, "locationSize": 30, "axes": null, "objects": {}})",
       "$.locationSize: must be 1 for a map without axes (its record holds no location size)"},
      {R"({"maxX": 1, "maxY": 1, "locationSize": 1, "axes": null, "objects": {}})",
       "$.objects: expected an array"},
      {R"({"maxX": 1, "maxY": 1, "locationSize": 1, "axes": null, "objects": [],
          "extra": [[{"objects": [5]}], {"a": {"b": 1}}]})",
       "$.extra: unknown field"},
      {R"({"objects": [{"class": "TZRWall\u001b[2J\n"}]})",
       "$.objects[0].class: unknown class \"TZRWall\\x1b[2J\\n\""},
      {R"({"objects": [{"class": "TZRWall", "x\n: ok": 1}]})",
       "$.objects[0].x\\n: ok: unknown field"},
      {R"({"objects": [{"class": "TZRUnit", "x": 1, "y": 1, "velocityX": "NaN:0x3ff0000000000000",
          "velocityY": 0.0, "positionX": 0.0, "positionY": 0.0}]})",
       "$.objects[0].velocityX: expected a number, \"Infinity\", \"-Infinity\", \"NaN\" or "
       "\"NaN:0x\" with the 16 hex digits of a NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.json), c.outcome) << c.json;
}

}  // namespace
