#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

/// An EngineTest that can take pictures. As in a replay, there is no GL until the first.
class DrawingTest : public EngineTest {
protected:
  static constexpr int Side = 100;

  DrawingTest() { platform.screen = {Side, Side}; }
  ~DrawingTest() override { world.Clear(); }

  engine::Bitmap Picture();

  std::optional<platform::Window> window;
  std::optional<engine::Renderer> renderer;
};
