#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/Shell.h"

namespace {

using testing::HasSubstr;

support::Outcome Replay(const std::string& script, const std::string& flags = "--scene Jukebox") {
  return support::Shell(
      fmt::format("harrowby-replay --assets tests/assets {} - <<'END'\n{}\nEND", flags, script));
}

TEST(Replay, ARestartKeepsWhatClosingSavesAndAKillDoesNot) {
  const auto [exitCode, output] = Replay(R"(
    call Machine.SetInt spins 1
    set Speaker.AudioSource.Muted true
    restart
    get Speaker.AudioSource.Muted
    call Machine.GetInt spins
    call Machine.SetInt spins 2
    away 10
    call Machine.SetInt spins 3
    kill
    call Machine.GetInt spins)");
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(output, "Speaker.AudioSource.Muted = false\nMachine.GetInt = 1\nMachine.GetInt = 2\n");
}

TEST(Replay, TheClocksMoveAsTheScriptSaysAndCarryOverARestart) {
  const auto [exitCode, output] = Replay(R"(# flags: --clock 1970-01-01T00:16:40
    wait 2
    away 100
    clock -50
    restart
    expect Machine.Monotonic > 102
    expect Machine.Monotonic < 102.1
    expect Machine.UtcSeconds > 1052
    expect Machine.UtcSeconds < 1052.1)");
  EXPECT_EQ(exitCode, 0) << output;
}

TEST(Replay, AFailedCommandEndsTheScriptWithItsLineAndWhatWasSeen) {
  for (const auto& [command, complaint] : {
           std::pair{"expect AudioSource.volume > 0.1", "saw 0.1"},
           {"expect AudioSource.clip.name == silence", "saw background"},
           {"expect AudioSource.loop > 0", "not a number"},
           {"expect AudioSource.volume = 0.1", "is not one of"},
           {"get Speaker.AudioSource.Tempo", "has no Tempo"},
           {"get Machine.OpenedLinks.0", "no element 0"},
           {"set AudioSource.IsPlaying true", "cannot be set"},
           {"call AudioSource.Play twice", "takes 0 arguments"},
           {"tap Nobody", "there is no Nobody"},
           {"await Speaker 0.1", "takes no taps"},
           {"expect-text Hello there", "the screen says"},
           {"expect-log Hello there", "the log ends"},
           {"wait soon", "not a number"},
           {"drag 1 2 3", "usage: drag"},
           {"dance", "no such command"},
       }) {
    const auto [exitCode, output] = Replay(fmt::format("# A comment\n{}\nget Machine.Reachable", command));
    EXPECT_EQ(exitCode, 1) << command;
    EXPECT_THAT(output, testing::AllOf(HasSubstr(fmt::format(":2: {}: ", command)), HasSubstr(complaint),
                                       testing::Not(HasSubstr("Reachable"))));
  }
}

}  // namespace
