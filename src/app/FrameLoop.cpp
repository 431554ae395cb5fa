#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app/Application.h"
#include "city/root/City.h"
#include "engine/assets/Node.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/Memory.h"
#include "platform/Platform.h"
#include "platform/SystemSleep.h"
#include "platform/Wakefulness.h"
#include "platform/Window.h"
#include "standins/plugin/Plugin.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Set as the program is loaded, before main.
const Clock::time_point launched = Clock::now();

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

/// The work of the frames, without the wait for the next one. A frame's update is all of it but the drawing
/// and the swap.
class FrameTimes {
public:
  void Add(Clock::duration frame, Clock::duration update) {
    frames.push_back(Milliseconds(frame));
    updates.push_back(Milliseconds(update));
    if (Clock::now() < due) return;
    due = Clock::now() + std::chrono::seconds(10);
    fmt::print(
        "frames {}: median {:.2f} ms, 99th percentile {:.2f} ms; updates: median {:.3f} ms, 99th "
        "percentile {:.3f} ms\n",
        frames.size(), Percentile(frames, 0.5), Percentile(frames, 0.99), Percentile(updates, 0.5),
        Percentile(updates, 0.99));
    std::fflush(stdout);
    frames.clear();
    updates.clear();
  }

private:
  static double Percentile(std::vector<double>& values, double share) {
    const auto rank =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, rank);
    return *rank;
  }

  Clock::time_point due = Clock::now() + std::chrono::seconds(10);
  std::vector<double> frames;
  std::vector<double> updates;
};

/// Logs, once each, when the window first shows something and when it first shows a city to play in; a few
/// seconds after that, hands back to the system what the launch freed and the shader compiler keeps.
class FirstFrames {
public:
  void Shown() {
    if (!window) window = Note("The first frame was shown");
    if (!city && City::Current() && City::Current()->State() == City::CityState::Shown) {
      city = Note("The city could be played");
      settled = Clock::now() + std::chrono::seconds(5);
    }
    // By then the first screens have been drawn, and have let go of the pixels and models that the driver
    // now holds, amid blocks that stay; and the city's shaders have all been made.
    if (city && !trimmed && Clock::now() >= settled) {
      engine::Renderer::ReleaseShaderCompiler();
      platform::ReturnFreedMemory();
      trimmed = true;
    }
  }

private:
  bool Note(std::string_view what) const {
    platform::log::Info(
        fmt::format("{}, {:.0f} ms after launch", what, Milliseconds(Clock::now() - launched)));
    return true;
  }

  bool window = false;
  bool city = false;
  bool trimmed = false;
  Clock::time_point settled;
};

}  // namespace

void RunFrames(Application& game, platform::Window& window, engine::Renderer& renderer, bool timings) {
  using namespace std::chrono_literals;
  constexpr Clock::duration Nap = 100ms;

  // The world would log a missing shader and carry on, and the player would stare at a black window.
  std::exception_ptr drawFailure;
  Clock::duration drawing{};
  engine::World::Instance().AddSystem(engine::World::Phase::Draw, [&] {
    const auto start = Clock::now();
    try {
      renderer.DrawFrame();
    } catch (const engine::AssetError&) {
      drawFailure = std::current_exception();
    }
    drawing = Clock::now() - start;
  });

  FirstFrames firsts;
  FrameTimes times;
  platform::Wakefulness awake(platform::SystemSleep::Listen());
  auto due = Clock::now();
  while (!game.Finished()) {
    const auto start = Clock::now();
    auto [input, closed] = window.Poll(platform::Current().screen);
    if (closed) return;
    for (platform::InputEvent& event : input) engine::Input::Push(std::move(event));

    const bool paused = awake.Look(window.Minimised(), [&](bool pause) { game.SetPaused(pause); });
    if (paused) {
      standins::Plugin::Instance().ShowDueReminders();
    } else {
      drawing = {};
      game.Step();
      const auto updated = Clock::now();
      if (drawFailure) std::rethrow_exception(drawFailure);
      window.Present();
      firsts.Shown();
      if (timings) times.Add(Clock::now() - start, updated - start - drawing);
    }
    // A shade short, so that a display of the same rate sets the pace when it can.
    const Clock::duration shortestFrame = 990'000us / platform::Current().screen.frameRate;
    due = std::max(due + (paused ? Nap : shortestFrame), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace app
