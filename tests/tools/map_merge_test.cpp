// zrmtool merge joins two designers' changes to one level, location by
// location, as git's merge driver.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/tools/small_maps.h"
#include "tests/tools/tool_fixture.h"
#include "tools/map_json.h"
#include "zorvan-map/map/map_file.h"

namespace {

using testing_support::LevelPlan;
using testing_support::ProcessResult;
using testing_support::UnitPlan;
using testing_support::WallPlan;

// The map of a file as `dump` shows it, its objects in list order, without
// the ids: reading renumbers the objects, and a wall's doors keep counting
// from what the file says.
std::string Json(const testing_support::Bytes& file) {
  // The pattern relies on the dump printing one space after the colon. $1 puts the key back, so
  // only the number is blanked and a missing id field would still show.
  return std::regex_replace(MapToJson(*ReadMapBytes(file)), std::regex("\"(id|nextId)\": [0-9]+"),
                            "\"$1\": _");
}

// Runs the real `zrmtool merge` on three levels and leaves the result in out.zrm, where a test
// reads it back.
class MergeTest : public testing_support::ToolFixture {
 protected:
  // OUT is a file apart from the three inputs, so those stay as written; the test where OUT
  // replaces OURS calls Tool directly.
  ProcessResult Merge(const LevelPlan& base, const LevelPlan& ours, const LevelPlan& theirs,
                      const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments{"merge",
                                       Write("base.zrm", testing_support::FileOf(base)),
                                       Write("ours.zrm", testing_support::FileOf(ours)),
                                       Write("theirs.zrm", testing_support::FileOf(theirs)),
                                       "-o",
                                       Path("out.zrm")};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return Tool(arguments);
  }
};

const WallPlan kA{1, 1, "L,B"};
const WallPlan kB{5, 1, "R,B", {{"R", true}}};
const WallPlan kC{2, 2, "T"};
const UnitPlan kUnit{3, 3, 0.1, 0.0};
// Four objects on four locations, so a change to one cannot touch another. Their order matters
// too: merged maps keep it for whatever survives from the base.
const LevelPlan kBase{{kA, kB, kC, kUnit}};

// Every case starts from kBase. A location changed on one side only takes that change, one changed
// alike on both is taken once, and one changed differently is a conflict, settled for OURS unless
// --theirs-on-conflict is given.
TEST_F(MergeTest, TakesEachSidesChangesAndKeepsOursWhereTheyConflict) {
  // kA2 gains a top side and kB2 has its door opened, so each differs from the base in one thing;
  // kNew stands where the base has nothing.
  const WallPlan kA2{1, 1, "L,T,B"};
  const WallPlan kB2{5, 1, "R,B", {{"R", false}}};
  const WallPlan kNew{3, 4, "L,T"};
  // The option changes which side ends up in the file, but not the report or the status: the two
  // cases with L,T against T,B expect the same message. Map fields merge one by one, so maxX from
  // ours and maxY from theirs combine without a conflict. Objects merge by whole location: at 3,3
  // the wall added only in ours is reported together with the unit, and both come from ours.
  const struct {
    const char* what;
    LevelPlan ours;
    LevelPlan theirs;
    std::vector<std::string> options;
    LevelPlan out;
    std::string err;
  } cases[] = {
      {"each side changed another location",
       {{kA2, kB, kC, kUnit}},
       {{kA, kB2, kC, kUnit}},
       {},
       {{kA2, kB2, kC, kUnit}},
       ""},
      {"only ours changed", {{kA2, kB, kUnit}}, kBase, {}, {{kA2, kB, kUnit}}, ""},
      {"only theirs changed", kBase, {{kA, kB2, kC}}, {}, {{kA, kB2, kC}}, ""},
      {"both sides alike, taken once",
       {{kA, kB, kC, kUnit, kNew}},
       {{kNew, kA, kB, kC, kUnit}},
       {},
       {{kA, kB, kC, kUnit, kNew}},
       ""},
      {"a map field each, and one both changed alike",
       LevelPlan({kA, kB, kC, kUnit}).MaxX(50).LocationSize(20),
       LevelPlan({kA, kB, kC, kUnit}).MaxY(60).LocationSize(20),
       {},
       LevelPlan({kA, kB, kC, kUnit}).MaxX(50).MaxY(60).LocationSize(20),
       ""},
      {"sides changed differently",
       {{kA, kB, WallPlan{2, 2, "L,T"}, kUnit}},
       {{kA, kB, WallPlan{2, 2, "T,B"}, kUnit}},
       {},
       {{kA, kB, WallPlan{2, 2, "L,T"}, kUnit}},
       "conflict at 2,2: TZRWall sides L,T (ours) vs T,B (theirs)\n"},
      {"sides changed differently, theirs taken on conflict",
       {{kA, kB, WallPlan{2, 2, "L,T"}, kUnit}},
       {{kA, kB, WallPlan{2, 2, "T,B"}, kUnit}},
       {"--theirs-on-conflict"},
       {{kA, kB, WallPlan{2, 2, "T,B"}, kUnit}},
       "conflict at 2,2: TZRWall sides L,T (ours) vs T,B (theirs)\n"},
      {"deleted in ours, changed in theirs",
       {{kA, kB, kUnit}},
       {{kA, kB, WallPlan{2, 2, "B"}, kUnit}},
       {},
       {{kA, kB, kUnit}},
       "conflict at 2,2: TZRWall none (ours) vs sides B (theirs)\n"},
      {"changed in ours, deleted in theirs",
       {{kA, kB, WallPlan{2, 2, "B"}, kUnit}},
       {{kA, kB, kUnit}},
       {"--theirs-on-conflict"},
       {{kA, kB, kUnit}},
       "conflict at 2,2: TZRWall sides B (ours) vs none (theirs)\n"},
      {"a door opened in ours and removed in theirs",
       {{kA, kB2, kC, kUnit}},
       {{kA, WallPlan{5, 1, "R,B"}, kC, kUnit}},
       {},
       {{kA, kB2, kC, kUnit}},
       "conflict at 5,1: TZRWall door R open (ours) vs none (theirs)\n"},
      {"map fields changed differently",
       LevelPlan({kA, kB, kC, kUnit}).MaxX(50).OriginX(10),
       LevelPlan({kA, kB, kC, kUnit}).MaxX(60).OriginX(20),
       {"--theirs-on-conflict"},
       LevelPlan({kA, kB, kC, kUnit}).MaxX(60).OriginX(20),
       "conflict in maxX: 50 (ours) vs 60 (theirs)\n"
       "conflict in axes: originX 10 (ours) vs 20 (theirs)\n"},
      {"a wall in ours and a unit in theirs on one location: the location conflicts",
       {{kA, kB, kC, kUnit, WallPlan{3, 3, "R"}}},
       {{kA, kB, kC, UnitPlan{3, 3, 0.2, 0.0}}},
       {},
       {{kA, kB, kC, kUnit, WallPlan{3, 3, "R"}}},
       "conflict at 3,3: TZRUnit velocityX 0.1 (ours) vs 0.2 (theirs)\n"
       "conflict at 3,3: TZRWall sides R (ours) vs none (theirs)\n"},
      {"BASE's order, then what OURS added, then what THEIRS added",
       {{WallPlan{0, 5, "L"}, kB, kC, kUnit, WallPlan{7, 7, "R"}}},
       {{WallPlan{9, 0, "B"}, kA, kB, WallPlan{2, 2, "R"}, kUnit}},
       {},
       {{kB, WallPlan{2, 2, "R"}, kUnit, WallPlan{0, 5, "L"}, WallPlan{7, 7, "R"},
         WallPlan{9, 0, "B"}}},
       ""},
  };
  for (const auto& c : cases) {
    const ProcessResult result = Merge(kBase, c.ours, c.theirs, c.options);
    EXPECT_EQ(result.err, c.err) << c.what;
    // Conflicts give status 1 even though OUT was written, so git leaves the file marked as
    // conflicted.
    EXPECT_EQ(result.status, c.err.empty() ? 0 : 1) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    // The expected level goes through the same writing and reading as the result, so both are
    // renumbered alike. The dump keeps list order, so a merge with the right objects in the wrong
    // order fails.
    EXPECT_EQ(Json(Read("out.zrm")), Json(testing_support::FileOf(c.out))) << c.what;
  }
}

// As git's driver runs it: OUT is OURS, and a conflicted OUT still opens.
TEST_F(MergeTest, ReplacesOursWithAValidMapEvenOnConflict) {
  const LevelPlan ours{{kA, kB, WallPlan{2, 2, "L"}, kUnit}};
  // Theirs also strips the right side and its door from the wall at 5,1, which ours left alone.
  // That change must still arrive although 2,2 conflicts.
  const LevelPlan theirs{{kA, WallPlan{5, 1, "B"}, WallPlan{2, 2, "R"}, kUnit}};
  const std::string base = Write("base.zrm", testing_support::FileOf(kBase));
  const std::string mine = Write("ours.zrm", testing_support::FileOf(ours));
  const ProcessResult result =
      Tool({"merge", base, mine, Write("theirs.zrm", testing_support::FileOf(theirs)), "-o", mine});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "conflict at 2,2: TZRWall sides L (ours) vs R (theirs)\n");
  EXPECT_EQ(Json(Read("ours.zrm")),
            Json(testing_support::FileOf({{kA, WallPlan{5, 1, "B"}, WallPlan{2, 2, "L"}, kUnit}})));
  const ProcessResult validate = Tool({"validate", mine});
  EXPECT_EQ(validate.out, mine + ": ok\n");
}

TEST_F(MergeTest, ErrorsExitWithTwoAndLeaveOutAsItWas) {
  const std::string map = Write("map.zrm", testing_support::FileOf(kBase));
  // These bytes are no valid map and differ from any merge result, so a tool that touched OUT
  // before noticing the error would be caught.
  const testing_support::Bytes old_out = {1, 2, 3};
  const std::string out = Write("out.zrm", old_out);
  // BASE can be read and OURS cannot, so the failure comes after part of the input is already
  // loaded.
  const ProcessResult missing = Tool({"merge", map, Path("missing.zrm"), map, "-o", out});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "zrmtool: " + Path("missing.zrm") + ": Cannot open file \"" +
                             Path("missing.zrm") + "\". No such file or directory\n");
  EXPECT_EQ(Read("out.zrm"), old_out);

  // The cases cover a missing -o, too few maps, -o without its value, an option that does not
  // exist, and standard input named twice, which could be read only once.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{map, map, map}, "merge needs -o OUT"},
      {{map, map, "-o", out}, "merge takes three map files: BASE OURS THEIRS"},
      {{map, map, map, "-o"}, "-o needs a value"},
      {{map, map, map, "-o", out, "--ours"}, "unknown option \"--ours\""},
      {{"-", map, "-", "-o", out}, "only one file may be - (standard input)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"merge"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult result = Tool(arguments);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "zrmtool: " + c.message);
    EXPECT_NE(result.err.find("usage: zrmtool merge"), std::string::npos);
  }
  // One check after the loop covers all the cases, since a write by any of them would have
  // replaced the three bytes.
  EXPECT_EQ(Read("out.zrm"), old_out);
}

}  // namespace
