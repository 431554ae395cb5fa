#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/Digest.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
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

TEST(Replay, TheSameScriptAndSeedGiveTheSameOutputAndPicture) {
  const platform::TemporaryFolder folder;
  const auto picture = folder.Path() / "shot.png";
  const auto run = [&](int seed) {
    const auto [exitCode, output] =
        Replay("tap Buttons/Buy\nrestart\nwait 1\ntexts\ntargets\nget Machine.Roll\nshot " + picture.string(),
               fmt::format("--scene Showcase --size 270x480 --seed {}", seed));
    EXPECT_EQ(exitCode, 0) << output;
    return std::pair(output, platform::Hex(platform::Md5(platform::DiskFileSystem().Read(picture).value())));
  };
  const auto first = run(7);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST(Replay, OnlyWhatTheCameraSeesCanBeTapped) {
  const auto [exitCode, output] = Replay(R"(
    targets
    tap Front
    targets
    tap 366 288
    expect Behind.Active == false
    tap Front)",
                                         "--scene Crates");
  EXPECT_EQ(exitCode, 1);
  EXPECT_THAT(output,
              testing::StartsWith("Crates/Front\nCrates/Behind\n-:7:     tap Front: Front is hidden"));
}

TEST(Replay, AnUncaughtExceptionFailsTheScript) {
  const platform::TemporaryFolder assets;
  platform::DiskFileSystem().Write(assets.Path() / "Trap.yaml", R"(
    children:
      - name: Hud
        Canvas: {}
        children:
          - {name: Lamp}
          - {use: kit/InputField, name: Switch, Frame: {anchor: fill-top, size: 60}, InputField: {onChanged: Lamp.SetActive}})");
  const auto [exitCode, output] =
      Replay("await Switch\ntap Switch\ntype maybe", "--scene Trap --assets " + assets.Path().string());
  EXPECT_EQ(exitCode, 1);
  EXPECT_THAT(output, HasSubstr(":3: type maybe: Uncaught"));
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
