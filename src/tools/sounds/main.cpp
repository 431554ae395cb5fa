#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/sounds/Effects.h"
#include "tools/sounds/Music.h"

int main(int count, char** arguments) {
  if (count != 2) {
    std::cerr << "Usage: harrowby-sounds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = arguments[1];
  auto tracks = tools::sounds::Effects();
  tracks.emplace("background", tools::sounds::Music());
  for (const auto& [name, track] : tracks) {
    const auto file = folder / (name + ".wav");
    if (!(std::ofstream(file, std::ios::binary) << track.Wav() << std::flush)) {
      std::cerr << "Cannot write " << file.string() << '\n';
      return 1;
    }
  }
}
