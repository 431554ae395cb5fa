#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"
#include "platform/Headless.h"
#include "platform/Log.h"

/// An empty world on a headless platform, with every type registered and every asset within reach.
/// An exception that reaches the engine fails the test.
class EngineTest : public testing::Test {
protected:
  EngineTest();
  ~EngineTest() override;

  /// Runs frames of a sixtieth of a second.
  void Step(int frames = 1);
  void Run(double seconds);
  /// Builds an object from the text of a template file.
  engine::SceneObject& Spawn(std::string yaml, engine::SceneObject* parent = nullptr);

  /// How many lines of the log contain `text`.
  int Logged(std::string_view text) const;
  /// The exceptions that have reached the engine, which then no longer fail the test.
  std::vector<std::string> TakeUncaught() { return std::exchange(uncaught, {}); }

  std::vector<std::string> log;
  platform::Headless platform;
  engine::Registry& types = engine::Registry::Instance();
  engine::World& world = engine::World::Instance();

private:
  std::vector<std::string> uncaught;
  platform::log::Listener listener;
  int spawned = 0;
};
