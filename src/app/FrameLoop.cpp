#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "app/Application.h"
#include "engine/assets/Node.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "standins/plugin/Plugin.h"

namespace app {

void RunFrames(Application& game, platform::Window& window, engine::Renderer& renderer) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;
  constexpr Clock::duration Nap = 100ms;

  // The world would log a missing shader and carry on, and the player would stare at a black window.
  std::exception_ptr drawFailure;
  engine::World::Instance().AddSystem(engine::World::Phase::Draw, [&] {
    try {
      renderer.DrawFrame();
    } catch (const engine::AssetError&) {
      drawFailure = std::current_exception();
    }
  });

  auto due = Clock::now();
  while (!game.Finished()) {
    auto [input, closed] = window.Poll(platform::Current().screen);
    if (closed) return;
    for (platform::InputEvent& event : input) engine::Input::Push(std::move(event));

    const bool minimised = window.Minimised();
    game.SetPaused(minimised);
    if (minimised) {
      standins::Plugin::Instance().ShowDueReminders();
    } else {
      game.Step();
      if (drawFailure) std::rethrow_exception(drawFailure);
      window.Present();
    }
    // A shade short, so that a display of the same rate sets the pace when it can.
    const Clock::duration shortestFrame = 990'000us / platform::Current().screen.frameRate;
    due = std::max(due + (minimised ? Nap : shortestFrame), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace app
