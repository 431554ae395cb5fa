#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/AssetFolders.h"
#include "app/Types.h"
#include "engine/scene/World.h"
#include "platform/Headless.h"
#include "platform/LogFile.h"
#include "platform/Settings.h"
#include "publisher_sdk/FakePublisher.h"
#include "publisher_sdk/TessalySdkRoot.h"
#include "publisher_sdk/queue/EventLocalStorage.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Tessaly::Sdk;

double SecondsFor(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PlantStash(const EventFactory& factory, std::int64_t count) {
  EventList events;
  while (std::ssize(events) < count) {
    events.push_back(std::make_shared<EventData>(factory.GetLevelEvent("1", 1, false)));
  }
  EventLocalStorage().SaveToFile(events);
}

/// Launches on a stash of the given size and plays for twenty seconds, reporting five events at once every
/// second. The time is the main thread's; no frame after the launch may take 50 ms.
void EventStash(benchmark::State& state, bool online) {
  platform::Headless machine;
  const platform::LogFile log(machine.dataFolder / "log.txt");
  app::RegisterTypes();
  app::AddAssetFolders();
  engine::World& world = engine::World::Instance();
  const support::LoopbackServer server([](const platform::HttpRequest& request) {
    return FakePublisher::Asks(request, "/start") ? FakePublisher().Answer(request)
                                                  : platform::HttpResponse{200};
  });
  if (online) machine.settings->Set("telemetry.events", server.Url());

  for ([[maybe_unused]] auto iteration : state) {
    TessalySdkRoot sdk(std::nullopt, "", "", "");
    PlantStash(sdk.EventFactory(), state.range());
    double launch = SecondsFor([&] { sdk.Start(true, true, std::nullopt); });
    double play = 0;
    double worstFrame = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
      const bool launching = !sdk.IsInitialized();
      machine.Time().Advance(1.0 / 60);
      const double seconds = SecondsFor([&] {
        for (int i = 0; frame % 60 == 0 && i < 5; ++i) sdk.TrackCustomEvent("tap", {}, "");
        world.Step();
      });
      (launching ? launch : play) += seconds;
      if (!launching) worstFrame = std::max(worstFrame, seconds);
      if (machine.http->Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    state.SetIterationTime(launch + play);
    state.counters["launch_ms"] = launch * 1000;
    state.counters["worst_frame_ms"] = worstFrame * 1000;
    state.counters["left"] = static_cast<double>(EventLocalStorage::LoadFromFile().size());
    world.Clear();
  }
  state.SetComplexityN(state.range());
}

/// One event's cost with the given number waiting, offline as the game ships: the call that reports it and
/// the frame after it, which is where the stash used to be written. `call_us` is the call's own mean, which
/// a frame's sync of the disk would hide. Each run adds 200 events to what waits.
void OneEvent(benchmark::State& state) {
  platform::Headless machine;
  const platform::LogFile log(machine.dataFolder / "log.txt");
  app::RegisterTypes();
  app::AddAssetFolders();
  engine::World& world = engine::World::Instance();
  TessalySdkRoot sdk(std::nullopt, "", "", "");
  PlantStash(sdk.EventFactory(), state.range());
  sdk.Start(true, true, std::nullopt);
  const auto frame = [&] {
    machine.Time().Advance(1.0 / 60);
    world.Step();
  };
  for (int settling = 0; settling < 60 || !sdk.IsInitialized(); ++settling) frame();

  double worst = 0;
  double calls = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const double call = SecondsFor([&] { sdk.TrackCustomEvent("tap", {}, ""); });
    const double seconds = call + SecondsFor(frame);
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
    calls += call;
  }
  state.counters["worst_us"] = worst * 1e6;
  state.counters["call_us"] = calls * 1e6 / static_cast<double>(state.iterations());
  world.Clear();
}

BENCHMARK(OneEvent)->Arg(100)->Arg(10'000)->Iterations(200)->Repetitions(5)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

void Sizes(benchmark::internal::Benchmark* bench) {
  bench->Arg(2'500)->Arg(5'000)->Arg(10'000)->Arg(20'000);
  bench->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK_CAPTURE(EventStash, offline, false)->Apply(Sizes);
BENCHMARK_CAPTURE(EventStash, online, true)->Apply(Sizes);

}  // namespace
