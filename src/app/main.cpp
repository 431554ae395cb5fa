/*
 * Starts the program: reads the flags, sets up the log, builds the window, platform, renderer and
 * game, and runs the frames until the game ends. An exception from any of the building or playing
 * ends up in `main`, which prints it and gives exit code 1.
 */
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Application.h"
#include "app/FrameLoop.h"
#include "app/Options.h"
#include "engine/render/Renderer.h"
#include "platform/DisplayLoss.h"
#include "platform/LogFile.h"
#include "platform/Native.h"
#include "platform/Window.h"

namespace {

// A file named by the player is loaded without a look at whether it exists; only the usual one may
// be missing, and then the defaults apply.
platform::Settings ReadSettings(const std::filesystem::path& named) {
  if (!named.empty()) return platform::Settings::Load(named);
  const auto usual = platform::UserConfigFolder() / "config.json";
  return exists(usual) ? platform::Settings::Load(usual) : platform::Settings();
}

void Play(const app::Options& options, bool timings) {
  // What can be checked without touching the player's files comes first.
  platform::Settings settings = ReadSettings(options.settingsFile);
  platform::Window window(platform::Window::Mode::Visible, options.screen.width, options.screen.height);
  // Declared before the game so that it is destroyed after it: the game's destructor still uses
  // the platform to save.
  platform::Native machine(options.dataFolder.empty() ? platform::UserDataFolder() : options.dataFolder,
                           std::move(settings));
  engine::Renderer renderer;
  // Its destructor closes the game, on a normal return and on an exception alike.
  app::Application game(options.start);
  // As closing the window would: the pause saves.
  const platform::LastWords saving([&game] { game.SetPaused(true); });
  app::RunFrames(game, window, renderer, timings);
}

}  // namespace

int main(int count, char** arguments) {
  CLI::App flags("Harrowby: light up a dark city, one bulb at a time.", "harrowby");
  bool verbose = false;
  flags.add_flag("--verbose", verbose, "Show the log as it is written");
  bool timings = false;
  flags.add_flag("--timings", timings, "Print how long the frames take, every ten seconds");
  app::Options options;
  // The first word is the program's own name and is skipped. A request for help or a bad flag ends
  // here, before the log file is opened.
  if (const auto exitCode = options.Parse(flags, {arguments + 1, arguments + count})) return *exitCode;

  std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up is an error to handle, not a reason to die unsaved.
  // Listens before the log file is tried, so that with `--verbose` the warning about a missing log
  // is seen too.
  const platform::log::Listener console([verbose](platform::log::Level, std::string_view line) {
    if (verbose) fmt::print(stderr, "{}\n", line);
  });
  // Lives outside the `try` so that it is still open while the game plays and closes.
  std::optional<platform::LogFile> logFile;
  try {
    logFile.emplace(platform::UserStateFolder() / "harrowby.log");
  } catch (const std::exception& error) {
    platform::log::Warning(fmt::format("Playing without a log: {}", error.what()));
  }

  // Catching here also makes sure that the stack unwinds, and so that the game is closed and saved
  // before the message is printed.
  try {
    Play(options, timings);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "harrowby: {}\n", error.what());
    return 1;
  }
}
