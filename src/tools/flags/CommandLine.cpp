#include "tools/flags/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace tools {

std::optional<int> ReadCommandLine(CLI::App& flags, std::vector<std::string> words) {
  try {
    std::ranges::reverse(words);  // The parser takes them from the back.
    flags.parse(words);
    return std::nullopt;
  } catch (const CLI::Success& answered) {
    return flags.exit(answered);
  } catch (const CLI::ParseError& error) {
    // "FOLDER is required" would hide that the folder was mistyped as a flag.
    const std::vector<std::string> strangers = flags.remaining();
    const bool lacking = dynamic_cast<const CLI::RequiredError*>(&error) != nullptr;
    const std::string what =
        lacking && !strangers.empty() ? CLI::ExtrasError(strangers).what() : error.what();
    fmt::print(stderr, "{}: {} (see --help)\n", flags.get_name(), what);
    return 2;
  }
}

std::optional<int> ReadCommandLine(CLI::App& flags, int count, const char* const* arguments) {
  return ReadCommandLine(flags, std::vector<std::string>(arguments + std::min(count, 1), arguments + count));
}

}  // namespace tools
