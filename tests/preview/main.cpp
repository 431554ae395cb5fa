// Takes a picture of models in the game's own light.

#include <cmath>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/AssetFolders.h"
#include "app/Types.h"
#include "city/props/AbstractLitedBehavior.h"
#include "city/shading/ShadowCaster.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "platform/Headless.h"
#include "platform/Window.h"
#include "tools/flags/CommandLine.h"

namespace {

using namespace engine;

// The initial values double as the command line's defaults, since main captures them when it adds
// each option.
struct Options {
  std::string picture;
  std::vector<std::string> models;
  std::string material = "building";
  float light = 1;
  float spacing = 9;
  float zoom = 0;
  float seconds = 0.1f;
  int width = 1280;
  int height = 960;
  int quality = 2;
};

// Keeps the mesh by address, so the mesh must outlive the object. Photograph's local ground mesh
// meets this because the World is cleared before it goes out of scope.
SceneObject& Show(Mesh& mesh, const std::string& material, Vec3 position, float scale = 1) {
  SceneObject& object = SceneObject::Create(mesh.name);
  object.SetLocalPosition(position);
  object.SetLocalScale(Vec3(scale));
  auto& renderer = object.Add<MeshRenderer>();
  renderer.mesh = &mesh;
  renderer.material = &Assets::Load<Material>("materials/" + material);
  return object;
}

// A name is looked up as a template first; if there is none, it is loaded as a mesh and drawn with
// the chosen material.
void Place(const std::string& model, Vec3 position, const Options& options) {
  Template* tree = Assets::Find<Template>(model);
  SceneObject& object =
      tree ? Instantiate(tree->Root()) : Show(Assets::Load<Mesh>(model), options.material, position);
  // Needed for templates, whose root has not been given the position yet; a plain mesh already has
  // it.
  object.SetLocalPosition(position);
  for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    // A renderer that already has a light factor of its own keeps it.
    if (!renderer->block.Has("_LightFactor")) renderer->block.Set("_LightFactor", options.light);
  }
  for (AbstractLitedBehavior* prop : object.GetAllInChildren<AbstractLitedBehavior>()) {
    options.light < 1 ? prop->Simulate(options.light) : prop->OnLited();
  }
  // Each quad is scaled to 1.3 times the spacing, 11.7 for the default 9, so the light quads scale
  // with the grid.
  for (const char* material : {"map_warmth", "map_pool"}) {
    SceneObject& light = Show(Assets::Load<Mesh>("quad"), material, position, options.spacing * 1.3f);
    light.SetLayer(LayerNamed("LightMap"));
    light.Get<MeshRenderer>()->block.Set("_Strength", options.light);
  }
}

void Photograph(const Options& options) {
  platform::Headless platform;
  platform.screen = {options.width, options.height};
  const platform::Window window(platform::Window::Mode::Offscreen, options.width, options.height);
  Renderer renderer;
  renderer.quality = static_cast<Quality>(options.quality);
  app::RegisterTypes();
  app::AddAssetFolders();
  Assets::AddFolder(app::SourceFolder() / "tests/assets");

  // Rows and columns follow the screen, so that the picture reads in the order given.
  const int count = static_cast<int>(options.models.size());
  // Five models give ceil(2.24) = 3 columns and (5 + 2) / 3 = 2 rows. The count must not be zero,
  // or the row division has no divisor; the required models option sees to that.
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    // The grid is centred on the origin, and i / columns is meant as a whole-number division. With
    // five models, the first cell is (-1, 0, 0.7) and the last (0, 0, -0.7), before the turn and
    // the spacing.
    const Vec3 cell(i % columns - (columns - 1) / 2.0f, 0, ((rows - 1) / 2.0f - i / columns) * 1.4f);
    Place(options.models[i], Euler({0, 45, 0}) * cell * options.spacing, options);
  }

  MeshData pavement = Mesh().Data();
  for (Vertex& vertex : pavement.vertices) vertex.color = {160, 156, 176, 255};
  Mesh ground(pavement);
  // Slightly below zero, so that the ground does not share a plane with what stands at height 0.
  Show(ground, "scenery", {0, -0.02f, 0}, 400);

  Instantiate(Assets::Load<Template>("templates/city/lighting").Root())
      .GetInChildren<ShadowCaster>()
      ->Create();
  Camera& camera = *Instantiate(Assets::Load<Template>("templates/city/camera").Root()).Get<Camera>();
  // Two rows at spacing 9 give 9 * 2.7 / 2 = 12.15 when no zoom is set.
  camera.orthographicSize = options.zoom > 0 ? options.zoom : options.spacing * (rows + 0.7f) / 2;
  camera.Owner().SetPosition(camera.Owner().Position() + Up * options.spacing * 0.3f);

  // One second gives 62 steps, and zero seconds still gives two.
  for (int frame = 0; frame < 2 + options.seconds * 60; ++frame) {
    platform.Time().Advance(1.0 / 60);
    World::Instance().Step();
  }
  renderer.DrawFrame();
  std::ofstream(options.picture, std::ios::binary) << renderer.ReadFrame().EncodePng();
  std::cout << renderer.LastFrame().triangles << " triangles in " << renderer.LastFrame().drawCalls
            << " calls\n";
  World::Instance().Clear();
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App flags("Takes a picture of models in the game's own light.", "harrowby-preview");
  // Must come before the options are added, as they take over these defaults when they are made.
  flags.option_defaults()->always_capture_default();
  flags.add_option("picture", options.picture, "The PNG file to write")->required();
  flags.add_option("models", options.models, "Names of meshes or templates")->required();
  flags.add_option("--material", options.material, "For meshes");
  flags.add_option("--light", options.light, "From 0, dark, to 1, lit");
  flags.add_option("--spacing", options.spacing, "Units between models");
  flags.add_option("--zoom", options.zoom, "Half the picture's height in units; 0 fits all");
  flags.add_option("--seconds", options.seconds, "Time that passes before the picture");
  flags.add_option("--width", options.width);
  flags.add_option("--height", options.height);
  // The range guards the cast to Quality in Photograph, which checks nothing itself.
  flags.add_option("--quality", options.quality)->check(CLI::Range(0, 2));
  if (const auto exitCode = tools::ReadCommandLine(flags, argc, argv)) return *exitCode;
  Photograph(options);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  // Without this, leaving the handler would end main with 0 and report success.
  return 1;
}
