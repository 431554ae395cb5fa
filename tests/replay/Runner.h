#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"
#include "replay/Script.h"
#include "replay/Session.h"

namespace replay {

/// Plays a script. Each launch of the game gets a process of its own, so that nothing but the data folder
/// and the clocks survives a `restart` or a `kill`.
class Runner {
public:
  /// Gives the exit code.
  int Run();

  app::Options options;
  Session::Circumstances circumstances;
  std::filesystem::path logFile;
  bool realtime = false;
  std::string scriptName;
  std::vector<Command> script;

private:
  /// Where a launch begins; it leaves behind where the next one does.
  struct Progress {
    Session::Circumstances circumstances;
    std::size_t next = 0;
    bool finished = false;
  };

  [[noreturn]] void Launch(Progress& progress) const;
  void Report(const Command* command, const std::exception& error) const;
};

}  // namespace replay
