#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/bake/CharacterBaking.h"
#include "tools/models/Props.h"
#include "tools/models/shapes/Meshing.h"

int main(int count, char** arguments) try {
  if (count != 2) {
    std::cerr << "Usage: harrowby-bake FOLDER\n";
    return 2;
  }
  using namespace tools;
  const std::filesystem::path folder = arguments[1];
  for (const std::string& name : models::PropNames()) {
    ToMesh(models::MakeProp(name)).Write(folder / "props" / (name + ".mesh"));
  }
  BakeCrowd(models::MakeBulbs(), "bulbs", folder / "walkers");
  BakeCrowd(models::MakeCitizens(), "citizens", folder / "walkers");
  BakeKings(models::MakeKings(), folder / "kings");
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
