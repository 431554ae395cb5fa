/*
 * Checks work that is put off: the queue that other threads may fill, the repeats and delays of
 * Executor, and the short waits of Extensions, followed by the latter's helpers for vectors and
 * responses. Most actions add one letter to a shared string, so their order and their frame can be
 * read from it. Time moves only through Step, which is one frame, and Run, which takes seconds.
 */
#include "core/scheduling/Executor.h"

#include <cmath>
#include <stdexcept>
#include <thread>

#include "core/scheduling/Extensions.h"
#include "core/scheduling/MainThreadExecutor.h"
#include "engine/scene/Time.h"
#include "platform/Http.h"
#include "support/EngineTest.h"

namespace {

class Scheduling : public EngineTest {
protected:
  Scheduling() { Step(); }

  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  std::string notes;
};

TEST_F(Scheduling, QueuedActionsWaitForAnExecutorThenRunOneAFrameWhateverTheyThrowOrQueue) {
  // The join makes sure that everything is queued before the first step. The actions themselves
  // run later, on the test's thread, so the notes need no lock.
  std::thread([this] {
    MainThreadExecutor::Queue(Note('a'));
    MainThreadExecutor::Queue([this] {
      MainThreadExecutor::Queue(Note('c'));
      throw std::runtime_error("blown");
    });
    MainThreadExecutor::Queue(Note('b'));
  }).join();
  Step();
  Spawn("MainThreadExecutor: ~");
  // The second frame runs the action that throws, so the notes stay at "a". It queued c first,
  // which therefore comes after b, and the last frame finds nothing to do.
  for (const char* expected : {"a", "a", "ab", "abc", "abc"}) {
    Step();
    EXPECT_EQ(notes, expected);
  }
  EXPECT_EQ(TakeUncaught().size(), 1);
}

TEST_F(Scheduling, ARepeatStartsAtOnceAndOnlyRealTimeGoesOnWhileTimeStandsStill) {
  float total = 0;
  const engine::RoutineHandle repeat =
      Executor::Instance().ScheduleRepeat([&](float period) { total += period; }, 0.5f);
  // The first call comes at once and passes the period; those at 0.5 and 1.0 seconds bring the
  // total to 1.5.
  EXPECT_EQ(total, 0.5);
  Run(1.1);
  EXPECT_EQ(total, 1.5);

  engine::Time::SetScale(0);
  Executor::Instance().Delay(1, Note('r'), true);
  Run(2);
  EXPECT_EQ(total, 1.5);
  EXPECT_EQ(notes, "r");

  engine::Time::SetScale(1);
  // The repeat was 0.1 seconds into its period when time stopped, so half a second more is enough
  // for one further call.
  Run(0.5);
  repeat.Stop();
  Run(2);
  EXPECT_EQ(total, 2);
}

TEST_F(Scheduling, TheFirstExecutorStaysTheInstance) {
  const Executor* first = Spawn("Executor: ~").Get<Executor>();
  Spawn("Executor: ~");
  EXPECT_EQ(&Executor::Instance(), first);
}

TEST_F(Scheduling, ShortWaitsKeepTheirTimesAndEndWithTheirHost) {
  engine::Component& host = *Spawn("Executor: ~").Get<Executor>();
  Extensions::Delay(host, 0, Note('d'));
  Extensions::WaitUntil(
      host, [] { return true; }, Note('u'));
  Extensions::WaitForFrames(host, 0, Note('0'));
  Extensions::WaitForFrames(host, 2, Note('2'));
  Extensions::Delay(host, 1, Note('x'));
  // A condition that already holds and a wait of no frames run inside the call, before any step,
  // while a delay of 0 waits for the next frame. The x is never noted, because its host is
  // destroyed first.
  for (const char* expected : {"u0", "u0d", "u0d2"}) {
    EXPECT_EQ(notes, expected);
    Step();
  }
  host.Owner().Destroy();
  Run(2);
  EXPECT_EQ(notes, "u0d2");
}

TEST(VectorText, ComesBackExactlyAndForgivesDamage) {
  using engine::Vec3;
  const Vec3 awkward{0.1f, -1.0f / 3, 1e-20f};
  EXPECT_EQ(Extensions::ToVector3(Extensions::ToSerializeString(awkward)), awkward);
  EXPECT_EQ(Extensions::ToSerializeString(Vec3(1.5, -2, 3)), "1.5|-2|3");
  // Fewer than three parts give no vector at all. With enough of them an unreadable or empty part
  // counts as 0 by itself, and a fourth is ignored.
  for (const auto& [text, vector] :
       {std::pair{"1|2", Vec3(0)}, {"x|2|3", Vec3(0, 2, 3)}, {"1||3|4", Vec3(1, 0, 3)}}) {
    EXPECT_EQ(Extensions::ToVector3(text), vector) << text;
  }
}

TEST(ContactNormals, AverageToAUnitDirectionOrToNothingWhenTheyCancel) {
  using engine::Vec3;
  const Vec3 corner[] = {{1, 0, 0}, {0, 1, 0}};
  const Vec3 flat[] = {{0, 1, 0}, {0, -1, 0}};
  // Both point the same way, but a sum of 8e-6 is too short to give a direction.
  const Vec3 faint[] = {{0, 4e-6f, 0}, {0, 4e-6f, 0}};
  EXPECT_EQ(Extensions::AverageNormal(corner), Vec3(1, 1, 0) / std::sqrt(2.0f));
  EXPECT_EQ(Extensions::AverageNormal(flat), Vec3(0));
  EXPECT_EQ(Extensions::AverageNormal(faint), Vec3(0));
  EXPECT_EQ(Extensions::AverageNormal({}), Vec3(0));
}

TEST(ResponseText, IsTheBodyWithBrokenBytesReplacedAndNoneWithoutAnAnswer) {
  EXPECT_EQ(Extensions::Text({.status = 404, .body = "caf\xc3\xa9 \xff!"}), "caf\u00e9 \ufffd!");
  EXPECT_EQ(Extensions::Text({.status = 200}), "");
  // A failed request has no text, unlike the answer above, whose body is merely empty.
  EXPECT_EQ(Extensions::Text({.error = "refused"}), std::nullopt);
}

}  // namespace
