/*
 * Runs one launch of the game on a headless machine whose clock the session advances itself.
 * `Step` moves the clock by a frame and then runs the game, and the waiting methods build on it.
 * `Hear` stores the first uncaught exception, and `CheckForUncaught` throws it later, outside the
 * log listener.
 */
#include "replay/Session.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "engine/reflection/Registry.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "replay/Machine.h"
#include "replay/SceneReloader.h"

namespace replay {

Session::Session(const app::Options& options, const Circumstances& circumstances, bool realtime)
    : framesPerSecond(circumstances.framesPerSecond),
      played(circumstances.played),
      listener([this](platform::log::Level level, std::string_view line) { Hear(level, line); }),
      lock(options.dataFolder),
      machine(options.dataFolder) {
  // The screen, clock, seed and settings have to be in place before the game is created, as it may
  // read them while it starts.
  machine.screen = options.screen;
  machine.Time() = circumstances.clock;
  machine.random->Seed(circumstances.seed);
  if (!options.settingsFile.empty()) *machine.settings = platform::Settings::Load(options.settingsFile);
  if (realtime) nextFrame = std::chrono::steady_clock::now();
  game.emplace(options.start);
  Machine::Register(engine::Registry::Instance());
  SceneReloader::Register(engine::Registry::Instance());
  game->Step();
  CheckForUncaught();
}

void Session::Hear(platform::log::Level level, std::string_view line) {
  log.emplace_back(line);
  if (level == platform::log::Level::Error) fmt::print(stderr, "error: {}\n", line);
  if (level == platform::log::Level::Uncaught && !uncaught) uncaught = line;
}

void Session::CheckForUncaught() const {
  if (uncaught) throw std::runtime_error(*uncaught);
}

void Session::Step() {
  if (game->Finished()) return;
  // Rounded up, so that a second's worth of frames never falls short of a second: 60 frames of
  // 16,666,667 ns make 1.00000002 s.
  const std::chrono::nanoseconds frame(1'000'000'000 / framesPerSecond + 1);
  // The deadline counts from the one before it and not from now, so a slow frame is made up for by
  // shorter sleeps.
  if (nextFrame) std::this_thread::sleep_until(*nextFrame += frame);
  const double seconds = std::chrono::duration<double>(frame).count();
  machine.Time().Advance(seconds);
  played += seconds;
  game->Step();
  CheckForUncaught();
}

void Session::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& done, double seconds) {
  // Half a second at 60 frames per second allows 30 steps. `done` is asked before each and once
  // after the last, so with zero seconds it is still asked once.
  for (auto frames = std::llround(seconds * framesPerSecond); !done(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Session::Away(double seconds) {
  game->SetPaused(true);
  // The absence is one jump of the clock without frames, and it does not count towards `played`.
  machine.Time().Advance(seconds);
  game->SetPaused(false);
  Step();
}

void Session::Close() {
  game.reset();
  CheckForUncaught();
}

void Session::Photograph(const std::filesystem::path& file) {
  if (!window) {
    window.emplace(platform::Window::Mode::Offscreen, machine.screen.width, machine.screen.height);
    renderer.emplace();
  }
  renderer->DrawFrame();
  platform::DiskFileSystem().Write(file, renderer->ReadFrame().EncodePng());
}

Session::Circumstances Session::HandOver() {
  // A fresh draw seeds the next launch, so its chance differs from this one's and can still be
  // repeated.
  return {machine.Time(), machine.random->Next(), framesPerSecond, played};
}

}  // namespace replay
