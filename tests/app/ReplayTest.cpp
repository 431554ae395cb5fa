/*
 * Tests the replay tool from two sides. The first tests, and the last, pipe a script into the
 * program and check its exit code and output. The others call the inspector directly in this
 * process, on small types registered for the purpose, to see when a write through a path reaches
 * its owner. A path may pass through fields, lists, properties and methods; where a step gives a
 * copy, the changed copy must be handed back to a setter, or the write is refused.
 */
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/reflection/Registry.h"
#include "platform/Digest.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "replay/Inspector.h"
#include "support/Shell.h"

namespace {

using testing::HasSubstr;

support::Outcome Replay(const std::string& script, const std::string& flags = "--scene Jukebox") {
  return support::Shell(
      fmt::format("harrowby-replay --assets tests/assets {} - <<'END'\n{}\nEND", flags, script));
}

TEST(Replay, ARestartKeepsWhatClosingSavesAndAKillDoesNot) {
  // Closing for the restart saves spins as 1, while the muted flag belongs to the scene and is
  // lost. Going away saves 2; the 3 set after it is gone with the kill, so the last line reads 2.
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
  // The clock begins at 16 minutes 40 seconds, which is 1000 seconds. Waiting 2 and being away for
  // 100 bring the monotonic clock to 102; setting the clock back by 50 touches only UTC, giving
  // 1000 + 102 - 50 = 1052. The tenth of a second leaves room for the frames of the restart.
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
  // Returns the text together with a digest of the picture, so one comparison covers both. Each
  // run writes to the same file, which is why the digest is taken before the next.
  const auto run = [&](int seed) {
    const auto [exitCode, output] =
        Replay("tap Buttons/Buy\nrestart\nwait 1\ntexts\ntargets\nget Machine.Roll\nshot " + picture.string(),
               fmt::format("--scene Showcase --size 270x480 --seed {}", seed));
    EXPECT_EQ(exitCode, 0) << output;
    return std::pair(output, platform::Hex(platform::Md5(platform::DiskFileSystem().Read(picture).value())));
  };
  const auto first = run(7);
  EXPECT_EQ(run(7), first);
  // Another seed has to change the text, the picture or both; otherwise the equality above would
  // prove little.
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
  // The field hands its text to Lamp.SetActive. Typing maybe makes that callback throw, with no
  // handler in the scene to catch it.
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

struct Spot {
  void Shift(int by) { x += by; }

  int x = 0;
  int y = 0;
};

// Copying a frame copies its corner but only the address in pin, so a copy still leads to the
// original spot.
struct Frame {
  Spot corner;
  int width = 0;
  Spot* pin = nullptr;
};

/// So small that reflection hands out a copy of its Instance.
struct Mark {
  // Hands out a reference, as Plot::Instance does, yet a write to ReplayTest.Mark.x is refused
  // because of the copy.
  static Mark& Instance() {
    static Mark mark;
    return mark;
  }
  int x = 0;
};

/// Holds spots in each way that a path reaches them: as fields that are values, in a list of its own, and
/// as copies that a property or a method hands out.
struct Plot {
  static Plot& Instance() {
    static Plot plot;
    return plot;
  }
  // Worked out anew on each call and registered without a setter, so a change to it has nowhere to
  // go.
  Spot Middle() const { return {frame.corner.x + frame.width / 2, frame.corner.y}; }
  Frame Bounds() const { return frame; }
  // Also a copy, but SetTrail takes the changed list back. Places works in the same way with keys.
  std::vector<Spot> Trail() const { return trail; }
  void SetTrail(std::vector<Spot> spots) { trail = std::move(spots); }
  std::map<std::string, Spot> Places() const { return places; }
  void SetPlaces(std::map<std::string, Spot> spots) { places = std::move(spots); }

  Frame frame;
  std::vector<Spot> spots{{1, 2}, {3, 4}};
  std::vector<Spot> trail{{5, 6}};
  std::map<std::string, Spot> places{{"home", {8, 9}}};
};

// Registers the types and resets the one Plot. Each test that uses it calls this first, so
// registering the same names repeatedly has to work.
const Plot& NewPlot() {
  auto& types = engine::Registry::Instance();
  types.Class<Spot>("ReplayTest.Spot")
      .Field("x", &Spot::x)
      .Field("y", &Spot::y)
      .Method("Shift", &Spot::Shift);
  types.Class<Frame>("ReplayTest.Frame")
      .Field("corner", &Frame::corner)
      .Field("width", &Frame::width)
      .Field("pin", &Frame::pin);
  types.Class<Mark>("ReplayTest.Mark").Property("Instance", &Mark::Instance).Field("x", &Mark::x);
  types.Class<Plot>("ReplayTest.Plot")
      .Property("Instance", &Plot::Instance)
      .Field("frame", &Plot::frame)
      .Field("spots", &Plot::spots)
      .Property("Trail", &Plot::Trail, &Plot::SetTrail)
      .Property("Places", &Plot::Places, &Plot::SetPlaces)
      .Property("Middle", &Plot::Middle)
      .Method("Bounds", &Plot::Bounds);
  // Assigns a fresh Plot to the shared instance, which removes what an earlier test wrote.
  Plot& plot = Plot::Instance() = {};
  // Set after the reset, and valid only while the list of spots is not resized or replaced.
  plot.frame.pin = &plot.spots[0];
  return plot;
}

TEST(Replay, SetWritesEachCopyBackIntoItsOwner) {
  const Plot& plot = NewPlot();
  // Each path is paired with a function that reads the same place directly, so the check does not
  // rely on the inspector alone. The plus turns each lambda into a plain function pointer, which
  // gives all pairs one type.
  for (const auto& [path, read] : {
           std::pair{"ReplayTest.Plot.frame.width", +[](const Plot& p) { return p.frame.width; }},
           {"ReplayTest.Plot.frame.corner.x", +[](const Plot& p) { return p.frame.corner.x; }},
           {"ReplayTest.Plot.spots.1.y", +[](const Plot& p) { return p.spots[1].y; }},
           {"ReplayTest.Plot.Trail.0.x", +[](const Plot& p) { return p.trail[0].x; }},
           {"ReplayTest.Plot.Places.home.x", +[](const Plot& p) { return p.places.at("home").x; }},
           // A method's copy, but what it points at is written in place.
           {"ReplayTest.Plot.Bounds.pin.x", +[](const Plot& p) { return p.spots[0].x; }},
       }) {
    replay::inspector::Set(path, "7");
    EXPECT_EQ(read(plot), 7) << path;
    EXPECT_EQ(replay::inspector::Get(path).As<int>(), 7) << path;
  }
  // The neighbours of the written values are unchanged: the copy was altered in one field and
  // returned whole, not built anew.
  EXPECT_EQ(plot.frame.corner.y, 0);
  EXPECT_EQ(plot.trail[0].y, 6);
}

TEST(Replay, SetRefusesACopyThatCannotBeWrittenBack) {
  NewPlot();
  // Three kinds of dead end: a property without a setter, the result of a method, and an instance
  // handed out as a copy. The message names the step that gave the copy, not the whole path.
  for (const auto& [path, step] : {std::pair{"ReplayTest.Plot.Middle.x", "ReplayTest.Plot.Middle"},
                                   {"ReplayTest.Plot.Bounds.corner.y", "ReplayTest.Plot.Bounds"},
                                   {"ReplayTest.Mark.x", "ReplayTest.Mark.Instance"}}) {
    EXPECT_THAT([path] { replay::inspector::Set(path, "7"); },
                testing::ThrowsMessage<std::runtime_error>(
                    fmt::format("{} gives a copy, which cannot be written back", step)))
        << path;
  }
}

TEST(Replay, CallWritesEachCopyBackIntoItsOwner) {
  const Plot& plot = NewPlot();
  const std::string by[] = {"7"};
  // A method called on a copy changes that copy, so it needs the same way back as Set. The corner
  // goes from 0 to 7, and the first spot of the trail from 5 to 12.
  replay::inspector::Call("ReplayTest.Plot.frame.corner.Shift", by);
  replay::inspector::Call("ReplayTest.Plot.Trail.0.Shift", by);
  EXPECT_EQ(plot.frame.corner.x, 7);
  EXPECT_EQ(plot.trail[0].x, 12);
  EXPECT_THAT([&] { replay::inspector::Call("ReplayTest.Plot.Middle.Shift", by); },
              testing::ThrowsMessage<std::runtime_error>(
                  "ReplayTest.Plot.Middle gives a copy, which cannot be written back"));
}

TEST(Replay, SetChangesTheCurrencyOfABoostersPrice) {
  const auto [exitCode, output] = Replay(R"(
    set BoosterManager.BoosterGroup.boosters.0.price.currency Ticket
    get BoosterManager.BoosterGroup.boosters.0.price.currency
    set BoosterManager.BoosterGroup.boosters.0.Price.currency Gold)",
                                         "");
  EXPECT_EQ(exitCode, 1);
  EXPECT_THAT(output,
              testing::StartsWith("BoosterManager.BoosterGroup.boosters.0.price.currency = Ticket\n"
                                  "-:4:     set BoosterManager.BoosterGroup.boosters.0.Price.currency Gold: "
                                  "BoosterManager.BoosterGroup.boosters.0.Price gives a copy"));
}

}  // namespace
