/*
 * Runs coroutines on a Host component and counts how often they get past their waits, while Step
 * and Run move the clock by frames and seconds. StartRoutine runs the body up to its first wait at
 * once, so steps is already 1 when it returns, and the expected counts build on that.
 */
#include "engine/routines/Routine.h"

#include <stdexcept>

#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Host : public Component {
public:
  Routine Count(Wait wait) {
    for (;;) {
      ++steps;
      if (action) action();
      co_await Wait(wait);
    }
  }

  Task<int> Answer(bool fail) {
    co_await NextFrame();
    if (fail) throw std::runtime_error("no answer");
    co_return 42;
  }

  Routine Ask() {
    steps = co_await Answer(false);
    steps = co_await Answer(true);
    steps = -1;
  }

  int steps = 0;
  std::function<void()> action;
};

class RoutineTest : public EngineTest {
protected:
  Handle<Host> host = &SceneObject::Create("Host").Add<Host>();
};

TEST_F(RoutineTest, OnlyGameTimeFollowsTheScale) {
  Host& real = host->Owner().Add<Host>();
  Step();
  host->StartRoutine(host->Count(Seconds(0.5)));
  real.StartRoutine(real.Count(RealSeconds(0.5)));
  EXPECT_EQ(host->steps, 1);

  Run(1);
  Time::SetScale(0);
  Run(1);
  // Waits of half a second end at 0.5 and 1, which with the first step makes 3. The second run
  // adds two for real time and none for game time.
  EXPECT_EQ(host->steps, 3);
  EXPECT_EQ(real.steps, 5);
}

TEST_F(RoutineTest, AnAwaitedTaskGivesItsResultOrItsException) {
  const RoutineHandle routine = host->StartRoutine(host->Ask());
  Step(3);
  // The second Answer throws inside Ask, so 42 stays, the line with -1 is not reached, and the
  // exception is reported once.
  EXPECT_EQ(host->steps, 42);
  EXPECT_FALSE(routine);
  EXPECT_EQ(TakeUncaught().size(), 1);
}

TEST_F(RoutineTest, ARoutineCanEndItselfFromInside) {
  RoutineHandle routine;
  const std::function<void()> endings[] = {
      [&] { routine.Stop(); },
      [&] { host->StopAllRoutines(); },
      [&] { host->Owner().SetActive(false), host->Owner().SetActive(true); },
      [&] { host->Owner().Destroy(); },
  };
  for (const auto& end : endings) {
    int endingSteps = 0;
    // The first step runs inside StartRoutine, before routine holds the new handle, so the ending
    // may be set only after that.
    host->action = nullptr;
    routine = host->StartRoutine(host->Count(NextFrame()));
    host->action = [&] { ++endingSteps, end(); };
    Step(3);
    EXPECT_EQ(endingSteps, 1);
    EXPECT_FALSE(routine);
  }
}

TEST_F(RoutineTest, ARoutineNeedsAnActiveObjectButNotAnEnabledComponent) {
  host->SetEnabled(false);
  host->StartRoutine(host->Count(EndOfFrame()));
  Step(2);
  EXPECT_EQ(host->steps, 3);

  host->Owner().SetActive(false);
  // On an inactive object the body does not run even to its first wait, so steps stays at 3.
  EXPECT_FALSE(host->StartRoutine(host->Count(NextFrame())));
  EXPECT_EQ(host->steps, 3);
  EXPECT_EQ(Logged("inactive"), 1);
}

}  // namespace
}  // namespace engine
