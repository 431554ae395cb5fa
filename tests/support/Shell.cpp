/*
 * Runs a command through popen and collects its output and exit code.
 */
#include "support/Shell.h"

#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/wait.h>

#include "app/AssetFolders.h"
#include "platform/Folders.h"

namespace support {

Outcome Shell(const std::string& command) {
  // The redirection comes first, so that even a failing cd is heard in the output.
  const std::string script =
      fmt::format("exec 2>&1; cd '{}'; PATH='{}':$PATH\n{}", app::SourceFolder().string(),
                  platform::ExecutablePath().parent_path().string(), command);
  std::FILE* pipe = popen(script.c_str(), "r");
  if (!pipe) throw std::runtime_error("Cannot start a shell");
  Outcome outcome;
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A command ended by a signal has no exit code and gives -1.
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace support
