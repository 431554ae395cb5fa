/*
 * Sets up the types and assets for a test, drives its world frame by frame and records the log.
 * Lines of level Uncaught are also kept apart, and those not taken by the end become failures.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

#include "app/AssetFolders.h"
#include "app/Types.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"

EngineTest::EngineTest()
    : listener([this](platform::log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level == platform::log::Level::Uncaught) uncaught.emplace_back(line);
      }) {
  app::RegisterTypes();
  app::AddAssetFolders();
  engine::Assets::AddFolder(app::SourceFolder() / "tests/assets");
}

EngineTest::~EngineTest() {
  // The world outlives the test, so it is emptied here, and before the loop, so that exceptions
  // logged while clearing count too.
  world.Clear();
  for (const std::string& line : uncaught) ADD_FAILURE() << line;
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    platform.Time().Advance(1.0 / 60);
    world.Step();
  }
}

// Rounds to the nearest frame: 0.51 seconds make 30.6, so 31 run.
void EngineTest::Run(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

engine::SceneObject& EngineTest::Spawn(std::string yaml, engine::SceneObject* parent) {
  const std::string name = "Spawned" + std::to_string(++spawned);
  engine::Assets::AddText(name, std::move(yaml));
  return engine::Instantiate(engine::Assets::Load<engine::Template>(name).Root(), parent);
}

int EngineTest::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [&](auto& line) { return line.find(text) != line.npos; }));
}
