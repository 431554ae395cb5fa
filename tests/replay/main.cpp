/*
 * Runs a replay script from the command line. The flags are parsed twice into the same runner:
 * first to learn which script to read, then again with the script's own flags in front. The runner
 * then gets the script's commands, and its result becomes the exit code; an exception becomes a
 * message on stderr and exit code 1.
 */
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "replay/Runner.h"

namespace {

void SetClock(const std::string& text, platform::VirtualClock& clock) {
  std::tm time{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  // strptime stops at the first character it cannot use, so text left over is refused as well: a
  // trailing Z would fail.
  if (!end || *end) throw CLI::ValidationError("--clock", "expected the likes of 2026-06-01T10:00:00");
  // timegm reads the fields as UTC, whatever the time zone of the machine.
  clock.SetUtcSeconds(static_cast<double>(timegm(&time)));
}

std::optional<int> ReadFlags(std::vector<std::string> words, replay::Runner& runner) {
  CLI::App flags("Plays a script against Harrowby on a virtual clock: see docs/replays.md.",
                 "harrowby-replay");
  // Set before the options are added, since they take over the defaults at that moment. With
  // --seed 5 in the script and --seed 7 on the command line, 7 wins.
  flags.option_defaults()->take_last();
  flags.add_option("SCRIPT", runner.scriptName, "The script, or - for the standard input")->required();
  flags.add_option("--seed", runner.circumstances.seed, "Decides all chance (1)")->type_name("N");
  flags.add_option_function<std::string>(
      "--clock", [&](const std::string& text) { SetClock(text, runner.circumstances.clock); },
      "When the script begins, in UTC (2026-06-01T10:00:00)");
  flags.add_option("--fps", runner.circumstances.framesPerSecond, "Frames a second (60)")
      ->check(CLI::Range(3, 240));
  flags.add_option("--log", runner.logFile, "Write the game's log here")->type_name("FILE");
  flags.add_flag("--realtime", runner.realtime, "Run no faster than a player would");
  return runner.options.Parse(flags, std::move(words));
}

}  // namespace

int main(int count, char** arguments) {
  // A write to a closed pipe now returns an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // Nothing is lost to a `kill`.
  try {
    replay::Runner runner;
    std::vector<std::string> words(arguments + 1, arguments + count);
    // ReadFlags works on its own copy, which leaves `words` whole for the second parse.
    if (const auto exitCode = ReadFlags(words, runner)) return *exitCode;

    std::ifstream file(runner.scriptName);
    if (!file && runner.scriptName != "-") throw std::runtime_error("Cannot read " + runner.scriptName);
    const replay::Script script = replay::ReadScript(runner.scriptName == "-" ? std::cin : file);

    // The script's own flags go first, so that the command line can overrule them.
    words.insert(words.begin(), script.flags.begin(), script.flags.end());
    if (const auto exitCode = ReadFlags(words, runner)) return *exitCode;
    runner.script = script.commands;
    return runner.Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "harrowby-replay: {}\n", error.what());
    return 1;
  }
}
