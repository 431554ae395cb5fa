/*
 * Measures what one frame costs in a fully unlocked and lit city, first for the simulation alone
 * and then with drawing. The fixture prepares the scene outside the timed loops: it boots the
 * platform if there is none yet, selects the city, opens and lights it, and adds bulbs up to the
 * requested count. Both benchmarks then move the clock and the world by a sixtieth of a second in
 * each iteration. The platform, window and renderer are made once and stay for later runs in the
 * process.
 */
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "app/AssetFolders.h"
#include "app/Types.h"
#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "city/camera/CameraController.h"
#include "city/factory/BulbFactory.h"
#include "city/root/City.h"
#include "economy/cities/Cities.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "platform/Headless.h"
#include "platform/Window.h"

namespace {

/// A finished city at its widest zoom. The arguments are the city, from 1, and its number of bulbs.
class LitCity : public benchmark::Fixture {
protected:
  void SetUp(benchmark::State& state) override {
    if (!platform) Launch();
    // Entering a scene throws when no city appears, so after the launch there is a city here to
    // shut down.
    City::Current()->ShutDown();
    // The index counts from 0 and the argument from 1: index 0 with argument 2 compares 1 to 2 and
    // switches, while argument 1 stays.
    if (Cities::Current().Index() + 1 != state.range(0)) Cities::Switch();
    Cities::ReloadCurrent();
    City::Current()->BulbFactory().Prestige();
    Enter(Cities::Current().sceneName);

    City& city = *City::Current();
    for (BlockData* block : city.CityData().Blocks()) {
      if (!block->Unlocked()) block->Unlock();
    }
    for (Building* building : city.Buildings()) {
      building->DataWrapper().UnlockImmediately();
      building->DataWrapper().LitImmediately();
      building->Data().SetAutoCollect(true);
      building->ChangeEvolvedVisual(2, false);
    }
    city.CameraController().FocusTo((city.Min() + city.Max()) / 2.0f, 1);
    city.CameraController().ZoomOutFromOriginal(10);
    while (city.BulbFactory().Count() < state.range(1)) city.BulbFactory().SpawnRandomBulb(false);
    // These are 2400 steps, or 40 seconds of game time, and none of them is timed.
    Step(40 * 60);  // The fireworks end, and the bulbs spread out.
  }

  static void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      // The clock moves before the world steps, so the step already sees the new time.
      platform->Time().Advance(1.0 / 60);
      engine::World::Instance().Step();
    }
  }

private:
  static void Launch() {
    platform = new platform::Headless;
    app::RegisterTypes();
    app::AddAssetFolders();
    Enter("Launch");
  }

  static void Enter(const std::string& scene) {
    engine::World::Instance().LoadScene(scene);
    Step(30);
    if (!City::Current()) throw std::runtime_error("The city never appeared");
  }

  /// The economy boots once a process, so its platform lasts as long.
  static inline platform::Headless* platform = nullptr;
};

BENCHMARK_DEFINE_F(LitCity, Simulate)(benchmark::State& state) {
  for (auto _ : state) Step();
}
BENCHMARK_REGISTER_F(LitCity, Simulate)
    ->ArgsProduct({{1, 2}, {100, 1000}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(LitCity, Draw)(benchmark::State& state) {
  static auto* window = new platform::Window(platform::Window::Mode::Offscreen, 540, 960);
  static auto* renderer = new engine::Renderer;
  // One frame is drawn before the loop, which keeps any first-frame work out of the timing.
  renderer->DrawFrame();
  for (auto _ : state) {
    Step();
    renderer->DrawFrame();
    window->Present();
  }
  // Both counters describe the last frame drawn, not a sum over the iterations.
  state.counters["draw calls"] = renderer->LastFrame().drawCalls;
  state.counters["triangles"] = renderer->LastFrame().triangles;
}
BENCHMARK_REGISTER_F(LitCity, Draw)
    ->ArgsProduct({{1, 2}, {100}})
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
