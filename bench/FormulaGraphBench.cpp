// Reading an income that has not changed must cost the same in a city of any size, and an upgrade must cost
// no more than in proportion to the number of buildings.

#include <string>

#include <benchmark/benchmark.h>

#include "app/AssetFolders.h"
#include "app/Types.h"
#include "economy/cities/CityData.h"
#include "engine/assets/Assets.h"
#include "engine/format/Format.h"
#include "platform/Headless.h"

namespace {

/// Blocks of ten buildings, all of them lit.
CityData& LitCity(std::int64_t buildings) {
  app::RegisterTypes();
  app::AddAssetFolders();
  const std::string name = "BenchCity" + std::to_string(buildings);
  if (auto* made = engine::Assets::Find<CityData>(name)) return *made;

  std::string yaml = engine::Format(
      "class: CityData\ndataName: {0}\nupgradableManager: {{use: design/BulbUpgraders}}\n"
      "powerUpManager: {{}}\nboosterManager: {{}}\nblocks:\n",
      name);
  for (int building = 0; building < buildings; ++building) {
    if (building % 10 == 0) yaml += "- buildings:\n";
    yaml += engine::Format("  - {{baseProductivity: {0}, costFactor0: 1.1}}\n", building + 1);
  }
  engine::Assets::AddText(name, yaml);
  auto& city = engine::Assets::Load<CityData>(name);
  city.Wakeup();
  city.Load();
  city.Launch();
  while (city.LitBuildingCount() < buildings) city.LightUpLastBlock();
  return city;
}

void ReadUnchangedIncome(benchmark::State& state) {
  const platform::Headless platform;
  const IParameter& income = *LitCity(state.range(0)).Parameters().BuildingIncomeFinal;
  for (auto _ : state) benchmark::DoNotOptimize(income.Value());
  state.SetComplexityN(state.range(0));
}

void UpgradeAndReadIncome(benchmark::State& state) {
  const platform::Headless platform;
  const CityData& city = LitCity(state.range(0));
  BuildingData& building = *city.Buildings().front();
  for (auto _ : state) {
    building.SetCurrentLevel(1);
    building.Upgrade();
    benchmark::DoNotOptimize(city.Parameters().BuildingIncomeFinal->Value());
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(ReadUnchangedIncome)->RangeMultiplier(4)->Range(16, 1024)->Complexity();
BENCHMARK(UpgradeAndReadIncome)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

}  // namespace
