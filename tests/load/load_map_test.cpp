/*
 * Checks that the loader tells map files from JSON dumps by their content and reports failures
 * with the file's name. Loaded maps are compared by the bytes Written makes of them, against maps
 * read directly by ReadMapFile, ReadMapBytes or FromJson. The error tests expect a LoadError and
 * treat a normal return as a failure.
 */
#include "zorvan-map/load/load_map.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/bytes.h"
#include "zorvan-map/json/map_from_json.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/byte_span_stream.h"
#include "zorvan-map/platform/file_stream.h"

namespace {

using testing_support::Bytes;
using testing_support::Written;

const std::string kCorpus = ZR_CORPUS;

Bytes TextBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Reads a dump without going through the loader, which gives the tests an independent result to
// compare with.
std::unique_ptr<TZRMap> FromJson(const Bytes& text) {
  platform::ByteSpanStream stream(text);
  return MapFromJson(stream);
}

// The loader registers the classes itself, so this test comes first: no
// other test has registered them yet when the threads start.
TEST(LoadMap, ThreadsLoadingAtOnceRegisterTheClassesOnce) {
  const Bytes file = platform::ReadFileBytes(kCorpus + "/map/walls_doors_unit.zrm");
  const Bytes text = platform::ReadFileBytes(kCorpus + "/json/walls_doors_unit.json");
  // Sized before the threads start: each thread assigns its own element, so the vector never
  // reallocates and needs no lock.
  std::vector<Bytes> records(16);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Even indexes load the map file and odd ones the dump, under the same name. The index is
    // captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back(
        [&, i] { records[i] = Written(*zorvan::LoadMapBytes(i % 2 == 0 ? file : text, "level")); });
  }
  for (std::thread& thread : threads) thread.join();
  // Read only after the join, so that this thread has read no map before the others start.
  const Bytes from_file = Written(*ReadMapBytes(file));
  const Bytes from_text = Written(*FromJson(text));
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i], i % 2 == 0 ? from_file : from_text) << i;
  }
}

// A map file is read as a map file, a dump as JSON, from a file or from memory.
TEST(LoadMap, MapFilesAndDumpsAreReadAsWhatTheyAre) {
  for (const char* name : {"start_up", "one_wall", "walls_doors_unit"}) {
    SCOPED_TRACE(name);
    const std::string file = kCorpus + "/map/" + name + ".zrm";
    const std::string text = kCorpus + "/json/" + name + ".json";
    const Bytes from_file = Written(*ReadMapFile(file));
    const Bytes from_text = Written(*FromJson(platform::ReadFileBytes(text)));
    EXPECT_EQ(Written(*zorvan::LoadMap(file)), from_file);
    EXPECT_EQ(Written(*zorvan::LoadMap(text)), from_text);
    EXPECT_EQ(Written(*zorvan::LoadMapBytes(platform::ReadFileBytes(file), file)), from_file);
    EXPECT_EQ(Written(*zorvan::LoadMapBytes(platform::ReadFileBytes(text), text)), from_text);
  }
}

// JSON may begin with any blank or a byte order mark.
TEST(LoadMap, JsonIsKnownByItsFirstByte) {
  const std::string map = R"({"maxX": 9, "maxY": 4, "locationSize": 30,
    "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0}, "objects": []})";
  // The empty start makes the brace itself the first byte. The last one is the three-byte UTF-8
  // mark.
  for (const std::string start : {"", " ", "\t", "\n", "\r\n", "\xEF\xBB\xBF"}) {
    SCOPED_TRACE(start);
    EXPECT_EQ(zorvan::LoadMapBytes(TextBytes(start + map), "level.json")->MaxX(), 9);
  }
}

// The content is a std::string because records hold zero bytes, which need an explicit length to
// survive.
struct Failure {
  const char* what;
  std::string content;
  std::string message;
};

TEST(LoadMap, ErrorsNameTheFileAndWhereReadingStopped) {
  // A record starts with a four-byte little-endian length and then the class name. "03 00 00 00
  // TZR" is complete, so reading stops at byte 7 with an unknown class, while three bytes end
  // inside the length. Empty input is reported as a map file's stream error, not as JSON.
  const Failure failures[] = {
      {"an empty file", "", "level: Stream read error (reading stopped at byte 0 of 0)"},
      {"a cut record", std::string("\x06\x00\x00", 3),
       "level: Stream read error (reading stopped at byte 3 of 3)"},
      {"a record of no class", std::string("\x03\x00\x00\x00TZR", 7),
       "level: TZRBaseClass.Unserialize: Неправильный формат файла (потока) (reading stopped at "
       "byte 7 of 7)"},
      {"text that is not JSON", "{\n  \"maxX\": 1,\n  ]",
       "level: JSON line 3, column 3: syntax error while parsing object key - unexpected ']'; "
       "expected string literal"},
      {"JSON that is no map", R"({"maxX": 1, "walls": []})", "level: $.walls: unknown field"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    try {
      zorvan::LoadMapBytes(TextBytes(failure.content), "level");
      ADD_FAILURE() << "loaded";
    } catch (const zorvan::LoadError& e) {
      EXPECT_EQ(e.what(), failure.message);
      EXPECT_EQ(e.File(), "level");
    }
  }
}

TEST(LoadMap, TheErrorOfAMapFileIsNestedWithItsOffset) {
  const auto path = std::filesystem::path(testing::TempDir()) / "cut.zrm";
  // The temporary stream is destroyed at the end of this statement, which writes out and closes
  // the file before LoadMap opens it. The length says six bytes but three follow, so reading stops
  // at byte 4, where the name begins.
  std::ofstream(path, std::ios::binary) << std::string("\x06\x00\x00\x00TZR", 7);
  try {
    zorvan::LoadMap(path.string());
    ADD_FAILURE() << "loaded";
  } catch (const zorvan::LoadError& e) {
    EXPECT_EQ(e.Reason(), "Stream read error (reading stopped at byte 4 of 7)");
    try {
      // Returns normally if nothing is nested, and the next line then reports it.
      std::rethrow_if_nested(e);
      ADD_FAILURE() << "nothing nested";
    } catch (const MapFileError& nested) {
      EXPECT_EQ(nested.Offset(), 4);
    }
  }
}

TEST(LoadMap, AFileThatCannotBeOpenedIsALoadError) {
  const std::string missing = testing::TempDir() + "/no such map.zrm";
  try {
    zorvan::LoadMap(missing);
    ADD_FAILURE() << "loaded";
  } catch (const zorvan::LoadError& e) {
    // The path appears twice: once as the loader's prefix and once inside the reason for the
    // failed opening.
    EXPECT_EQ(e.what(),
              missing + ": Cannot open file \"" + missing + "\". No such file or directory");
  }
}

}  // namespace
