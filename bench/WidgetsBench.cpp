/*
 * Measures the widget system on a popup with a sixty-row scroll list: a frame in which nothing
 * changes, a frame after one text changes, painting alone and hit testing alone. The fixture
 * builds the list as template text, instantiates it and steps one frame, so the timed loops start
 * on a canvas that has already been through the world once. Each run gets its own platform and an
 * emptied world afterwards.
 */
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "app/AssetFolders.h"
#include "app/Types.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetInput.h"
#include "platform/Headless.h"

namespace {

/// A popup with a list of sixty rows.
class LongList : public benchmark::Fixture {
protected:
  void SetUp(benchmark::State&) override {
    platform.emplace();
    app::RegisterTypes();
    app::AddAssetFolders();
    std::string rows;
    for (int row = 0; row < 60; ++row) {
      rows +=
          "{use: kit/ListRow, title: Bulb power, detail: Level 12, children: [{use: kit/PriceButton, label: "
          "12K}]},";
    }
    engine::Assets::AddText("LongList",
                            "{Canvas: {}, children: [{use: kit/Popup, closable: false, title: Upgrades, "
                            "children: [{use: kit/ScrollList, height: 600, children: [" +
                                rows + "]}]}]}");
    canvas =
        engine::Instantiate(engine::Assets::Load<engine::Template>("LongList").Root()).Get<engine::Canvas>();
    Step();
  }
  void TearDown(benchmark::State&) override {
    // The world is cleared while the platform still exists; the reverse order would destroy the
    // widgets with no platform behind them.
    engine::World::Instance().Clear();
    platform.reset();
  }

  void Step() {
    platform->Time().Advance(1.0 / 60);
    engine::World::Instance().Step();
  }

  std::optional<platform::Headless> platform;
  engine::Handle<engine::Canvas> canvas;
};

BENCHMARK_F(LongList, IdleFrame)(benchmark::State& state) {
  for (auto _ : state) Step();
}

BENCHMARK_F(LongList, FrameWithANewDetail)(benchmark::State& state) {
  auto& detail = *canvas->Owner().Find("Detail")->Get<engine::Text>();
  int level = 0;
  for (auto _ : state) {
    // The number runs 1 to 99, then 0, so two successive texts always differ and each iteration
    // really changes the label.
    detail.SetText("Level " + std::to_string(++level % 100));
    Step();
  }
}

BENCHMARK_F(LongList, Paint)(benchmark::State& state) {
  engine::Painter painter;
  for (auto _ : state) canvas->Paint(painter);
}

BENCHMARK_F(LongList, HitTest)(benchmark::State& state) {
  // The result is handed to DoNotOptimize, without which the compiler could drop the lookup.
  for (auto _ : state) benchmark::DoNotOptimize(engine::WidgetInput::ObjectAt({270, 480}));
}

}  // namespace
