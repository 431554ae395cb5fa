#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/Options.h"
#include "engine/render/Renderer.h"
#include "platform/Headless.h"
#include "platform/Log.h"
#include "platform/Window.h"

namespace replay {

/// One launch of the game, on a virtual clock.
class Session {
public:
  /// What a launch takes over from the one before it.
  struct Circumstances {
    platform::VirtualClock clock;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    double played = 0;  ///< Seconds of frames, without the time away.
  };

  /// Runs the frame that opens the first scene. `realtime` slows the frames to a player's pace, which gives
  /// real services the time to answer.
  Session(const app::Options& options, const Circumstances& circumstances, bool realtime);

  /// Each of these throws when an exception has gone uncaught in the game.
  void Step();
  void Wait(double seconds);
  /// False when the time ran out first.
  bool WaitUntil(const std::function<bool()>& done, double seconds);
  void Away(double seconds);
  void Close();
  void CheckForUncaught() const;

  int FramesPerSecond() const { return framesPerSecond; }
  double Played() const { return played; }
  void ShiftWallClock(double seconds) { machine.Time().ShiftWall(seconds); }
  void Photograph(const std::filesystem::path& file);
  bool UsedGl() const { return window.has_value(); }
  const std::vector<std::string>& Log() const { return log; }
  Circumstances HandOver();

private:
  void Hear(platform::log::Level level, std::string_view line);

  int framesPerSecond;
  double played;
  std::vector<std::string> log;
  std::optional<std::string> uncaught;
  platform::log::Listener listener;
  platform::FolderLock lock;
  platform::Headless machine;
  std::optional<platform::Window> window;
  std::optional<engine::Renderer> renderer;
  std::optional<app::Application> game;
  std::optional<std::chrono::steady_clock::time_point> nextFrame;  ///< Only in real time.
};

}  // namespace replay
