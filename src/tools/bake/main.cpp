#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/models/Characters.h"
#include "tools/models/Props.h"
#include "tools/models/shapes/Meshing.h"

namespace {

using namespace tools::models;

void BakeProps(const std::filesystem::path& folder) {
  for (const std::string& name : PropNames()) ToMesh(MakeProp(name)).Write(folder / (name + ".mesh"));
}

void BakeCharacters(const std::filesystem::path& folder) {
  for (const std::string& name : CharacterNames())
    MakeCharacter(name).Mesh().Write(folder / (name + ".mesh"));
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2) {
    std::cerr << "Usage: harrowby-bake FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = arguments[1];
    BakeProps(folder / "props");
    BakeCharacters(folder / "characters");
  } catch (const std::exception& error) {
    std::cerr << "harrowby-bake: " << error.what() << '\n';
    return 1;
  }
}
