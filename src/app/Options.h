#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/Screen.h"

namespace CLI {
class App;
}

namespace app {

/// The flags that the game and the replay runner share.
struct Options {
  /// Adds them to those that `flags` has, and reads the command line. Gives an exit code when there is
  /// nothing more to do: the help was asked for, or a flag is bad, and either has been printed.
  std::optional<int> Parse(CLI::App& flags, std::vector<std::string> words);

  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  platform::Screen screen;
  Start start;
};

}  // namespace app
