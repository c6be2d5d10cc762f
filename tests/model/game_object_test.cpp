/*
 * Tests ticking from a single object up to the platform. An object's tick runs its attached
 * actions and enabled handlers, a container passes the tick on to its children, and a platform
 * does so once per step, with hooks around each step, and also moves its game time. Counters and
 * logs held by the tests record what ran and have to outlive the objects that point at them.
 * Messages and the platform's stored record are covered as well.
 */
#include <gtest/gtest.h>

#include "tests/model/tracked_object.h"
#include "tests/support/bytes.h"
#include "zorvan-map/model/container.h"
#include "zorvan-map/model/game_object.h"
#include "zorvan-map/model/game_platform.h"
#include "zorvan-map/platform/error.h"

namespace {

using testing_support::Hex;
using testing_support::Tracked;

struct CountingAction : TZRTickAction {
  int* runs;
  explicit CountingAction(int* counter) : runs(counter) {}
  void Run(TZRObject&) override { ++*runs; }
};

struct CountingHandler : TZRTickHandler {
  int* runs;
  explicit CountingHandler(int* counter) : runs(counter) {}
  void Run() override { ++*runs; }
};

TEST(GameObject, TickRunsActionsAndEnabledHandlers) {
  int action_runs = 0;
  int enabled_runs = 0;
  int disabled_runs = 0;
  auto object = Tracked("o", nullptr);
  object->TickActions().push_back(std::make_unique<CountingAction>(&action_runs));
  object->TickHandlers().push_back(std::make_unique<CountingHandler>(&enabled_runs));
  auto disabled = std::make_unique<CountingHandler>(&disabled_runs);
  // Set while the test still holds the handler, before it moves into the list; 0 makes Tick pass
  // over it.
  disabled->Enabled = 0;
  object->TickHandlers().push_back(std::move(disabled));

  object->Tick();
  object->Tick();
  EXPECT_EQ(action_runs, 2);
  // CountingAction does not touch RunCount, so this count is kept outside its Run.
  EXPECT_EQ(object->TickActions()[0]->RunCount, 2);
  EXPECT_EQ(enabled_runs, 2);
  EXPECT_EQ(disabled_runs, 0);
}

// The tick lists are kept apart with the owner: made before or after the
// object joins a container, they change nothing of its owner.
TEST(GameObject, TheOwnerStaysWhateverIsKeptApartAndWhen) {
  testing_support::RegisterTestClasses();
  int runs = 0;
  for (const bool lists_first : {true, false}) {
    TZRContainer container;
    auto made = Tracked("o", nullptr);
    // Stays valid through both moves: the container owns the object first, then taken does.
    testing_support::TZRTracked* object = made.get();
    if (lists_first) object->TickActions().push_back(std::make_unique<CountingAction>(&runs));
    container.Add(std::move(made));
    EXPECT_EQ(object->Owner(), &container) << lists_first;
    if (!lists_first) object->TickActions().push_back(std::make_unique<CountingAction>(&runs));
    EXPECT_EQ(object->Owner(), &container) << lists_first;
    container.Tick();
    const std::vector<std::unique_ptr<TZRNoun>> taken = container.Take({0});
    EXPECT_EQ(object->Owner(), nullptr) << lists_first;
    EXPECT_EQ(object->TickActions().size(), 1u) << lists_first;
  }
  // Each of the two rounds ticks its container once, which runs the one action whether it was
  // attached before or after joining.
  EXPECT_EQ(runs, 2);
}

TEST(GameObject, DetailsAndMessages) {
  struct Answering : testing_support::TZRTracked {
    std::int32_t Receive(TZRMessage&) override { return 42; }
  };
  auto sender = Tracked("s", nullptr);
  Answering receiver;
  TZRMessage message;
  // SendTo fills in the sender and hands back what Receive answers. In the opposite direction the
  // plain tracked object has no Receive of its own, which ends in AbstractError.
  EXPECT_EQ(sender->SendTo(receiver, message), 42);
  EXPECT_EQ(message.Sender, sender.get());
  EXPECT_THROW(receiver.SendTo(*sender, message), platform::AbstractError);
  EXPECT_EQ(sender->GetDetails(), "Игровой объект");
}

// Logs the hooks of each step beside the children's ticks.
class LoggingPlatform : public TZRPlatform {
 public:
  explicit LoggingPlatform(std::vector<std::string>* log) : log_(log) {}
  void BeforeStep() override { log_->push_back("before"); }
  void AfterStep() override { log_->push_back("after"); }

 private:
  std::vector<std::string>* log_;
};

TEST(Platform, TickPerformsStepsAndAdvancesGameTime) {
  // The time moves by steps times seconds, counted in days: 3 * 600 = 1800 seconds is 1800 /
  // 86400. A step count of -2 performs no step yet still takes 7200 seconds off, so the time
  // cannot be summed up step by step.
  const struct {
    std::int32_t steps;
    std::int32_t seconds;
    int ticked_steps;
    double time;
  } cases[] = {
      {3, 600, 3, 1800.0L / 86400.0L},
      {0, 600, 0, 0.0},
      {-2, 3600, 0, -7200.0L / 86400.0L},
      {1, 86400, 1, 1.0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> log;
    LoggingPlatform platform(&log);
    platform.Add(Tracked("a", &log));
    platform.Add(Tracked("b", &log));
    platform.SetStepsPerTick(c.steps);
    platform.SetSecondsPerStep(c.seconds);
    platform.Tick();

    std::vector<std::string> expected;
    for (int i = 0; i < c.ticked_steps; ++i) {
      expected.insert(expected.end(), {"before", "tick a", "tick b", "after"});
    }
    EXPECT_EQ(log, expected) << c.steps;
    // An exact comparison: the expected quotient is worked out in long double and then rounded to
    // double.
    EXPECT_EQ(platform.GameTime(), c.time) << c.steps;
    // Comes after the log was compared, since freed children write to it too.
    platform.Clear();
  }
}

TEST(Platform, RecordHoldsChildrenThenTimeSecondsAndSteps) {
  testing_support::RegisterTestClasses();
  TZRPlatform platform;
  platform.Add(Tracked("a", nullptr));
  platform.SetGameTime(1.5);
  platform.SetStepsPerTick(3);
  platform.SetSecondsPerStep(600);
  // The container's part comes first: last index 0, next Id 1, then the tagged child. The
  // platform's own fields follow: the time 1.5 as a double, 600 seconds (58 02) and 3 steps.
  const testing_support::Bytes expected =
      Hex("0B 00 00 00 'TZRPlatform' 04 00 00 00 00 00 00 00"
          "00 00 00 00 01 00 00 00"
          "0A 00 00 00 'TZRTracked' 0A 00 00 00 'TZRTracked' 04 00 00 00 00 00 00 00 00 00 00 00"
          "00 00 00 00 00 00 F8 3F"
          "58 02 00 00"
          "03 00 00 00");
  EXPECT_EQ(testing_support::Written(platform), expected);

  TZRPlatform copy;
  platform::MemoryStream stream(expected);
  copy.Unserialize(stream);
  EXPECT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.GameTime(), 1.5);
  EXPECT_EQ(copy.SecondsPerStep(), 600);
  EXPECT_EQ(copy.StepsPerTick(), 3);
}

}  // namespace
