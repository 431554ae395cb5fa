/*
 * Synthesises all the sounds in memory, then writes each to the given folder under its name in the
 * map.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/flags/CommandLine.h"
#include "tools/sounds/Effects.h"
#include "tools/sounds/Music.h"

int main(int count, char** arguments) {
  CLI::App flags("Synthesises the game's music and sound effects as WAV files.", "harrowby-sounds");
  std::filesystem::path folder;
  flags.add_option("FOLDER", folder, "An existing folder for the sounds")->required();
  if (const auto exitCode = tools::ReadCommandLine(flags, count, arguments)) return *exitCode;

  auto tracks = tools::sounds::Effects();
  tracks.emplace("background", tools::sounds::Music());
  for (const auto& [name, track] : tracks) {
    const auto file = folder / (name + ".wav");
    // Flushing inside the test brings out errors that buffering would hide until the file closes.
    // The first failure ends the run and leaves the earlier files in place.
    if (!(std::ofstream(file, std::ios::binary) << track.Wav() << std::flush)) {
      std::cerr << "Cannot write " << file.string() << '\n';
      return 1;
    }
  }
}
