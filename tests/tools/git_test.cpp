// Levels in a real git repository, with diff and merge set up by
// `zrmtool git-setup`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/small_maps.h"
#include "tests/tools/tool_fixture.h"
#include "tools/map_text.h"
#include "zorvan-map/map/map_file.h"

namespace {

using testing_support::LevelPlan;
using testing_support::ProcessResult;
using testing_support::WallPlan;

// Two rooms of four locations, (1..2, 1..2) and (6..7, 1..2), walled on
// their borders; `left_door` goes into the left room's right side at 2,1,
// and the right room's corner at 7,2 gets `right_corner` as its sides.
LevelPlan TwoRooms(bool left_door, const std::string& right_corner) {
  // The two arguments touch different locations, 2,1 and 7,2, so a commit can change one room, the
  // other or both.
  WallPlan door_spot{2, 1, "R,B"};
  if (left_door) door_spot.doors.push_back({"R", true});
  return {{WallPlan{1, 1, "L,B"}, door_spot, WallPlan{1, 2, "L,T"}, WallPlan{2, 2, "R,T"},
           WallPlan{6, 1, "L,B"}, WallPlan{7, 1, "R,B"}, WallPlan{6, 2, "L,T"},
           WallPlan{7, 2, right_corner}}};
}

// Drives git and zrmtool as real processes in a repository that SetUp makes. The merge tests run
// git-setup before their first commit, so the drivers and attributes are in place when branches
// meet.
class GitTest : public testing_support::ToolFixture {
 protected:
  void SetUp() override {
    ToolFixture::SetUp();
    repo_ = Path("repo");
    std::filesystem::create_directories(repo_);
    std::filesystem::create_directories(Path("home"));
    // env exits with 127 when it can't find the command, so a machine without git skips the tests
    // rather than failing them.
    if (InRepo({"git", "--version"}).status == 127) GTEST_SKIP() << "git is not installed";
    // The tests branch from main by name, so the first branch can't be left to git's default. The
    // identity goes into the repository's own configuration because InRepo hides the user's, and a
    // commit needs one.
    ASSERT_EQ(Git({"init", "-q", "-b", "main"}).status, 0);
    ASSERT_EQ(Git({"config", "user.name", "Level Designer"}).status, 0);
    ASSERT_EQ(Git({"config", "user.email", "designer@example.org"}).status, 0);
  }

  // Runs the command in the repository with nothing of this machine's git
  // configuration, and the zrmtool under test first on PATH.
  ProcessResult InRepo(const std::vector<std::string>& command) const {
    const char* path = std::getenv("PATH");
    // -i drops inherited variables such as GIT_DIR, and the ceiling stops git from searching
    // upward into dir_, which matters once the set-up test has removed .git. LC_ALL=C keeps git's
    // messages in English for the tests that search them. PATH has to reach git too, as it starts
    // the configured drivers as plain zrmtool.
    std::vector<std::string> arguments{
        "-i",
        "-C",
        repo_,
        "HOME=" + Path("home"),
        "XDG_CONFIG_HOME=" + Path("home"),
        "GIT_CONFIG_NOSYSTEM=1",
        "GIT_CEILING_DIRECTORIES=" + dir_.string(),
        "LC_ALL=C",
        "PATH=" + std::filesystem::path(ZRMTOOL).parent_path().string() + ":" +
            (path != nullptr ? path : "/usr/bin:/bin")};
    arguments.insert(arguments.end(), command.begin(), command.end());
    return testing_support::RunProcess("/usr/bin/env", arguments);
  }
  ProcessResult Git(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "git");
    return InRepo(arguments);
  }

  // A failed assertion here leaves only this helper, not the test that called it. Everything
  // staged goes into the commit, so the first one also takes in .gitattributes. git refuses a
  // commit without changes, so the level has to differ from the branch's last one.
  void Commit(const LevelPlan& level, const std::string& message) const {
    WriteMapFile(*testing_support::MapOf(level), repo_ + "/level.zrm");
    ASSERT_EQ(Git({"add", "level.zrm"}).status, 0);
    ASSERT_EQ(Git({"commit", "-q", "-m", message}).status, 0);
  }

  static std::string Text(const LevelPlan& level) {
    return MapToText(*testing_support::MapOf(level));
  }
  std::string TextOfLevel() const { return MapToText(*ReadMapFile(repo_ + "/level.zrm")); }

  std::string repo_;
};

TEST_F(GitTest, SetUpSetsTheDriversAndAddsTheAttributesOnce) {
  // The line has no newline at its end, so git-setup must end it before adding its own. The
  // temporary stream closes the file at the semicolon, before the tool reads it.
  std::ofstream(repo_ + "/.gitattributes") << "*.png binary";
  ASSERT_EQ(InRepo({"zrmtool", "git-setup"}).status, 0);
  const ProcessResult again = InRepo({"zrmtool", "git-setup"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "");
  std::ifstream attributes(repo_ + "/.gitattributes");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(attributes), {}),
            "*.png binary\n*.zrm diff=zrm merge=zrm\n");
  EXPECT_EQ(Git({"config", "diff.zrm.textconv"}).out, "zrmtool dump --text\n");
  EXPECT_EQ(Git({"config", "merge.zrm.driver"}).out, "zrmtool merge %O %A %B -o %A\n");
  EXPECT_EQ(Git({"config", "merge.zrm.name"}).out,
            "Zorvan maps merged by location (zrmtool merge)\n");

  const ProcessResult wrong = InRepo({"zrmtool", "git-setup", "--global"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err.substr(0, wrong.err.find('\n')), "zrmtool: unknown argument \"--global\"");

  const ProcessResult print = InRepo({"zrmtool", "git-setup", "--print"});
  EXPECT_EQ(print.status, 0);
  EXPECT_EQ(print.out,
            "[diff \"zrm\"]\n"
            "\ttextconv = zrmtool dump --text\n"
            "[merge \"zrm\"]\n"
            "\tname = Zorvan maps merged by location (zrmtool merge)\n"
            "\tdriver = zrmtool merge %O %A %B -o %A\n");

  // The directory itself stays, as InRepo still has to change into it.
  std::filesystem::remove_all(repo_ + "/.git");
  const ProcessResult outside = InRepo({"zrmtool", "git-setup"});
  EXPECT_EQ(outside.status, 1);
  EXPECT_NE(outside.err.find("zrmtool: " + repo_ + ": not inside a git repository\n"),
            std::string::npos)
      << outside.err;
}

TEST_F(GitTest, ChangesToDifferentRoomsMergeCleanAndShowAsLines) {
  ASSERT_EQ(InRepo({"zrmtool", "git-setup"}).status, 0);
  ASSERT_EQ(Git({"add", ".gitattributes"}).status, 0);
  Commit(TwoRooms(false, "R,T"), "Two rooms");
  ASSERT_EQ(Git({"checkout", "-q", "-b", "left"}).status, 0);
  Commit(TwoRooms(true, "R,T"), "A door out of the left room");
  // Starting from main, not left, gives both branches a commit of their own, so the merge below
  // can't be a fast-forward and has to call the driver.
  ASSERT_EQ(Git({"checkout", "-q", "-b", "right", "main"}).status, 0);
  Commit(TwoRooms(false, "R"), "The right room opens upward");

  const ProcessResult show = Git({"show", "--format=", "right"});
  EXPECT_NE(show.out.find("\n-TZRWall 7,2 sides R,T\n+TZRWall 7,2 sides R\n"), std::string::npos)
      << show.out;

  ASSERT_EQ(Git({"checkout", "-q", "left"}).status, 0);
  const ProcessResult merge = Git({"merge", "--no-edit", "right"});
  EXPECT_EQ(merge.status, 0) << merge.out << merge.err;
  EXPECT_EQ(TextOfLevel(), Text(TwoRooms(true, "R")));
  EXPECT_EQ(Git({"status", "--porcelain"}).out, "");
}

TEST_F(GitTest, OneWallChangedDifferentlyStopsTheMergeWithOursInTheFile) {
  ASSERT_EQ(InRepo({"zrmtool", "git-setup"}).status, 0);
  ASSERT_EQ(Git({"add", ".gitattributes"}).status, 0);
  Commit(TwoRooms(false, "R,T"), "Two rooms");
  ASSERT_EQ(Git({"checkout", "-q", "-b", "ours"}).status, 0);
  // Both branches change the sides at 7,2 from R,T, to R here and to R,T,B on the other, which
  // makes the conflict. The door at 2,1 is added on this side alone and must still be in the file
  // afterwards.
  Commit(TwoRooms(true, "R"), "Open upward");
  ASSERT_EQ(Git({"checkout", "-q", "-b", "theirs", "main"}).status, 0);
  Commit(TwoRooms(false, "R,T,B"), "Closed below too");

  ASSERT_EQ(Git({"checkout", "-q", "ours"}).status, 0);
  const ProcessResult merge = Git({"merge", "--no-edit", "theirs"});
  EXPECT_NE(merge.status, 0);
  const std::string said = merge.out + merge.err;
  EXPECT_NE(said.find("conflict at 7,2: TZRWall sides R (ours) vs R,T,B (theirs)"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("CONFLICT"), std::string::npos) << said;
  EXPECT_EQ(TextOfLevel(), Text(TwoRooms(true, "R")));
  // The filter U lists unmerged paths: git still counts the level as unresolved, though the file
  // reads as ours.
  EXPECT_EQ(Git({"diff", "--name-only", "--diff-filter=U"}).out, "level.zrm\n");
}

}  // namespace
