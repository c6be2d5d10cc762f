#include "tools/map_json.h"

#include <gtest/gtest.h>

#include "map/map_file.h"
#include "tests/tools/map_files.h"
#include "walls/registration.h"

namespace {

TEST(MapJson, BuildsTheMapThroughTheModelAndWritesTheWorkedExample) {
  RegisterZorvanClasses();
  const auto map = MapFromJson(json::Parse(R"({
    "version": 4, "id": 7, "nextId": 99, "maxX": 40, "maxY": 40, "locationSize": 30,
    "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0},
    "objects": [{"class": "TZRWall", "id": 5, "x": 2, "y": 3, "sides": 5, "parts": []}]})"));
  EXPECT_EQ(testing_support::Written(*map), testing_support::OneWallMapFile());
}

TEST(MapJson, ObjectsBeyondTheLimitsAreKeptAsMapFilesMayHoldThem) {
  RegisterZorvanClasses();
  const auto map = MapFromJson(json::Parse(R"({
    "maxX": 0, "maxY": 0, "locationSize": 30,
    "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0},
    "objects": [{"class": "TZRWall", "x": 20, "y": 30, "sides": 1, "parts": []}]})"));
  EXPECT_EQ(map->MaxX(), 0);
  EXPECT_EQ(map->GetItem(0)->X(), 20);
}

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

}  // namespace
