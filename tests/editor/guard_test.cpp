/*
 * Checks that editor::Guarded turns an exception from a handler into one error box and then
 * returns to its caller. The rows pair a handler with the exact text expected, and a
 * ScriptedDialogs object records what was shown. A separate test covers a handler that returns
 * normally.
 */
#include "editor/exception_guard.h"

#include <gtest/gtest.h>
#include <ostream>

#include <functional>

#include "tests/editor/scripted_dialogs.h"
#include "zorvan-map/model/model_error.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

struct ThrownCase {
  const char* name;
  std::function<void()> handler;
  std::string shown;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const ThrownCase& row, std::ostream* out) {
  *out << row.name;
}

class GuardTest : public testing::TestWithParam<ThrownCase> {};

TEST_P(GuardTest, ShowsTheMessageOfWhateverTheHandlerThrowsAndGoesOn) {
  ScriptedDialogs script;
  editor::Guarded(nullptr, GetParam().handler);
  // Comparing the whole record also fails the test if a second box appears.
  EXPECT_EQ(script.Record(), (std::vector<Shown>{{Shown::Error, GetParam().shown}}));
}

// The rows cover a model error, a standard exception and a thrown int, which has no text to show.
// Control bytes must appear as escapes, so a newline becomes a backslash and n. The huge message
// keeps its first 4096 bytes and counts the rest: 100000 - 4096 = 95904.
INSTANTIATE_TEST_SUITE_P(
    Exceptions, GuardTest,
    testing::Values(ThrownCase{"ModelError",
                               [] { throw ModelError("TZRContainer.Delete: Индекс меньше 0"); },
                               "TZRContainer.Delete: Индекс меньше 0"},
                    ThrownCase{"StandardException",
                               [] { throw std::length_error("vector too long"); },
                               "vector too long"},
                    ThrownCase{"AnythingElse", [] { throw 42; }, "Unknown exception"},
                    ThrownCase{"ControlBytesFromAFile",
                               [] { throw ModelError("Class X\nok\x1b]0;t\x07 not found"); },
                               "Class X\\nok\\x1b]0;t\\x07 not found"},
                    ThrownCase{"HugeMessage", [] { throw ModelError(std::string(100000, 'a')); },
                               std::string(4096, 'a') + "… (95904 more bytes)"}),
    [](const testing::TestParamInfo<ThrownCase>& info) { return info.param.name; });

TEST(Guard, HandlerThatSucceedsShowsNothing) {
  ScriptedDialogs script;
  int runs = 0;
  editor::Guarded(nullptr, [&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(script.Record().empty());
}

}  // namespace
}  // namespace testing_support
