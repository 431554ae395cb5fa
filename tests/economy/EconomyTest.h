#pragma once

#include <string>

#include "core/storage/CityDataStorage.h"
#include "economy/cities/Cities.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

/// Helps to play the economy without a scene.
class EconomyTest : public EngineTest {
protected:
  static CityData& Boot() {
    Cities::Wakeup();
    Cities::Load();
    Cities::Launch();
    Cities::Current().Operate();
    return Cities::Current();
  }

  /// Does what the bulbs and the view would.
  static void Light(BuildingData& building) {
    building.Unlock();
    Parameter bulb(building.RequiredBulbs());
    building.BulbWillEntered(bulb);
    building.BulbEntered(bulb);
    building.LightUp();
    building.ReceiveDiamond();
    building.ReceiveTicket();
  }

  /// A second model of a city, with nothing but what its file holds: the city as the next start would find
  /// it.
  CityData& Restarted(const CityData& city) {
    const std::string name = "Restarted" + std::to_string(++restarts);
    engine::Assets::AddText(name, "use: design/" + city.name);
    auto& copy = engine::Assets::Load<CityData>(name);
    copy.SetIndex(city.Index());
    copy.Wakeup();
    copy.Load();
    copy.Launch();
    return copy;
  }

private:
  int restarts = 0;
};

/// Plays two copies of tests/assets/economy/SmallCity.yaml in place of the game's cities.
class SmallCityTest : public EconomyTest {
protected:
  static CityData& BootSmallCities() {
    engine::Assets::AddText("design/Small1", "{use: SmallCity, city: one}");
    engine::Assets::AddText("design/Small2", "{use: SmallCity, city: two, tickets: 8}");
    engine::Assets::AddText("design/Cities", "{class: Cities, cities: [Small1, Small2]}");
    engine::Assets::AddText("design/Inventory", "class: Inventory");
    return Boot();
  }

  static BuildingData& House(const std::string& name, const CityData& in = Cities::Current()) {
    return engine::Assets::Load<BuildingData>(in.name + "/" + name);
  }

  CityData& city = BootSmallCities();
  CityData& second = Cities::OtherCity();
  Parameters& graph = city.Parameters();
};

/// Counts the raises of any event.
struct Counter : engine::Object {
  template <class... Args>
  explicit Counter(engine::Event<Args...>& event) {
    event.Subscribe(this, [this] { ++count; });
  }

  int count = 0;
};
