/*
 * Command-line entry of the baking tool, with two separate jobs. Given plan files, it lays out and
 * writes city maps and stops; otherwise it writes the prop meshes, the two crowds and the kings
 * into sub-folders of the chosen folder.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/bake/CharacterBaking.h"
#include "tools/flags/CommandLine.h"
#include "tools/models/Props.h"
#include "tools/models/shapes/Meshing.h"
#include "tools/plans/CityMap.h"

// The try block spans the whole function, so an exception from any step ends in the handler below,
// with its message on the error stream and exit code 1.
int main(int count, char** arguments) try {
  CLI::App flags("Draws the maps of the given city plans; without any, the props and characters.",
                 "harrowby-bake");
  std::filesystem::path folder;
  std::vector<std::string> planFiles;
  flags.add_option("FOLDER", folder, "Where the meshes go")->required();
  flags.add_option("PLAN", planFiles, "City plans to lay out");
  // A returned code ends the run before anything is baked.
  if (const auto exitCode = tools::ReadCommandLine(flags, count, arguments)) return *exitCode;

  using namespace tools;
  // Every plan is read and laid out before any map is written, so that a fault in one writes nothing.
  std::vector<plans::Plan> cities;
  for (const std::string& plan : planFiles) cities.push_back(plans::Plan::Load(plan));
  std::vector<plans::MapFiles> maps;
  for (const plans::Plan& city : cities) maps.push_back(plans::LayOutCityMap(city, folder));
  for (const plans::MapFiles& map : maps) map.Write();
  if (!planFiles.empty()) return 0;

  for (const std::string& name : models::PropNames()) {
    ToMesh(models::MakeProp(name)).Write(folder / "props" / (name + ".mesh"));
  }
  // Both crowds share a folder; the crowd name keeps their textures apart, as in
  // baked_anim_texture_bulbs.
  BakeCrowd(models::MakeBulbs(), "bulbs", folder / "walkers");
  BakeCrowd(models::MakeCitizens(), "citizens", folder / "walkers");
  BakeKings(models::MakeKings(), folder / "kings");
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
