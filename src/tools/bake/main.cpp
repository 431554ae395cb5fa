#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/bake/CharacterBaking.h"
#include "tools/models/Props.h"
#include "tools/models/shapes/Meshing.h"
#include "tools/plans/CityMap.h"

int main(int count, char** arguments) try {
  if (count < 2) {
    std::cerr << "Usage: harrowby-bake FOLDER [PLAN...]\n"
                 "Draws the maps of the given city plans; without any, the props and characters.\n";
    return 2;
  }
  using namespace tools;
  const std::filesystem::path folder = arguments[1];
  for (int i = 2; i < count; ++i) plans::BakeCityMap(plans::Plan::Load(arguments[i]), folder);
  if (count > 2) return 0;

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
