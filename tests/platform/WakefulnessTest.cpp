/*
 * Plays scripted frames on a virtual clock and checks when Wakefulness tells the game to pause and
 * resume. Each frame advances the clock, queues the system's notices and calls Look; the callback
 * and ToldSleep write to one transcript, so the order of pauses, permissions and resumes is
 * compared as text. A second test gives no source of notices, leaving the jump in time as the sign
 * of a sleep.
 */
#include "platform/Wakefulness.h"

#include <deque>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/Headless.h"

namespace platform {
namespace {

/// Says what it is told to, and notes when it lets a sleep go, as the system's own does.
class ToldSleep final : public SystemSleep {
public:
  // Keeps references, so both must outlive it; the test goes on adding notices after handing it
  // over.
  ToldSleep(std::deque<bool>& notices, std::string& transcript) : notices(notices), transcript(transcript) {}

  std::optional<bool> Next() override {
    if (notices.empty()) return std::nullopt;
    const bool notice = notices.front();
    notices.pop_front();
    // Waking takes a new hold, so the next Allow counts again.
    if (!notice) held = true;
    return notice;
  }
  void Allow() override {
    // Writes once for each hold; a repeated call adds nothing.
    if (std::exchange(held, false)) transcript += "allow ";
  }

private:
  std::deque<bool>& notices;
  std::string& transcript;
  bool held = true;
};

struct Frame {
  double after;  ///< Seconds since the frame before.
  bool minimised = false;
  std::vector<bool> notices = {};
};

struct Case {
  const char* what;
  std::vector<Frame> frames;
  const char*
      transcript;  ///< The game's pauses and resumes, each with the wall clock's seconds as it saw them.
};

TEST(Wakefulness, TheGameIsPausedOnceForEachSleepAndAsOfItsStart) {
  constexpr double Tick = 1.0 / 60;
  // In the second case the clock goes from 1 to 151: the pause is told with the clock set back to
  // 1, the resume at 151. In the fourth, the jump to 1 + 1 + 3600 = 3602 itself resumes the game,
  // and the word of waking one tick later adds nothing. In the sixth, both notices are read after
  // the jump, so there is no sleep left to allow.
  const Case cases[] = {
      {"Frames up to the longest gap are play", {{0}, {Tick}, {Wakefulness::LongestFrameGap}, {Tick}}, ""},
      {"A jump is a pause at the last frame", {{0}, {1}, {150}, {Tick}}, "pause@1 resume@151"},
      {"A jump while minimised is part of the pause",
       {{0}, {1, true}, {150, true}, {1}},
       "pause@1 resume@152"},
      {"An announced sleep pauses before it, and its jump does not pause again",
       {{0}, {1, false, {true}}, {1}, {3600}, {Tick, false, {false}}},
       "pause@1 allow resume@3602"},
      {"Word of the waking that comes with the jump resumes once",
       {{0}, {1, false, {true}}, {3600, false, {false}}, {Tick}},
       "pause@1 allow resume@3601"},
      {"A sleep that comes before its word is paused as of its start",
       {{0}, {1}, {3600, false, {true, false}}, {Tick}},
       "pause@1 resume@3601"},
      {"A sleep announced while minimised is let go at once",
       {{0, true}, {1, true, {true}}, {3600, true, {false}}, {1}},
       "pause@0 allow resume@3602"},
      {"A sleep called off resumes, and the next is held back too",
       {{0}, {1, false, {true}}, {1, false, {false}}, {1, false, {true}}},
       "pause@1 allow resume@2 pause@3 allow"},
  };
  for (const auto& [what, frames, expected] : cases) {
    Headless machine;
    std::deque<bool> notices;
    std::string transcript;
    Wakefulness awake(std::make_unique<ToldSleep>(notices, transcript));
    bool paused = false;
    bool told = false;
    for (const Frame& frame : frames) {
      machine.Time().Advance(frame.after);
      notices.insert(notices.end(), frame.notices.begin(), frame.notices.end());
      paused = awake.Look(frame.minimised, [&](bool pause) {
        const Clock& clock = *machine.clock;
        // Read inside the callback, where the clock may be set back; wall and monotonic time must
        // agree there.
        const double seen = clock.UtcSeconds() - VirtualClock::DefaultStart;
        EXPECT_NEAR(clock.Monotonic(), seen, 1e-6) << what;
        transcript += fmt::format("{}@{:g} ", pause ? "pause" : "resume", seen);
        told = pause;
      });
      EXPECT_NO_THROW(machine.Time()) << what << ": the clock was not given back";
    }
    // Removes the last space; the first case leaves the text empty, where pop_back is not allowed.
    if (!transcript.empty()) transcript.pop_back();
    EXPECT_EQ(transcript, expected) << what;
    EXPECT_EQ(paused, told) << what;
  }
}

TEST(Wakefulness, WithoutWordFromTheSystemTheJumpAloneCounts) {
  Headless machine;
  Wakefulness awake;
  std::vector<bool> told;
  const auto look = [&](bool minimised) {
    return awake.Look(minimised, [&](bool pause) { told.push_back(pause); });
  };
  EXPECT_FALSE(look(false));
  // Just over the limit: one Look tells both the pause and the resume, and so returns false.
  machine.Time().Advance(Wakefulness::LongestFrameGap + 0.1);
  EXPECT_FALSE(look(false));
  EXPECT_EQ(told, (std::vector{true, false}));
  EXPECT_TRUE(look(true));
  EXPECT_FALSE(look(false));
  EXPECT_EQ(told, (std::vector{true, false, true, false}));
}

}  // namespace
}  // namespace platform
