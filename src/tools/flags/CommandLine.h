#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace tools {

/// Reads a program's command line into `flags`, which knows the program's name. Gives an exit code when
/// there is nothing more to do: the help was asked for and has been printed, or the line is wrong, which has
/// been said in one line. A word that no flag takes is named before anything that the line then lacks.
std::optional<int> ReadCommandLine(CLI::App& flags, std::vector<std::string> words);
std::optional<int> ReadCommandLine(CLI::App& flags, int count, const char* const* arguments);

}  // namespace tools
