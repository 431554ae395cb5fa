#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include "economy/EconomyTest.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/math/Random.h"

namespace {

constexpr double Period = 3601;

template <class Items>
auto& AnyOf(const Items& items) {
  return *items[engine::random::Range(0, static_cast<int>(items.size()))];
}

/// Plays both of the game's cities at random, and works their figures out without the graph.
class RandomPlay : public EconomyTest {
protected:
  struct Boost {
    IBoosterTarget* target;
    bool speed;
    Parameter factor;
  };

  void Move(CityData& city) {
    BuildingData& building = AnyOf(city.Buildings());
    const int roll = engine::random::Range(0, 1000);
    if (roll < 250) {
      city.LightUpLastBuilding();
    } else if (roll < 600) {
      if (building.Lit()) building.BulkUpgrade(building.CurrentLevel() + engine::random::Range(1, 60));
    } else if (roll < 700) {
      AnyOf(city.upgradableManager->Upgradables()).Upgrade();
    } else if (roll < 780) {
      AddBoost(roll % 3 ? static_cast<IBoosterTarget&>(building) : building.BlockData(), roll % 2);
    } else if (roll < 840) {
      if (!boosts.empty()) boosts.pop_front();
    } else if (roll < 900) {
      building.SetAutoCollect(roll % 4);
    } else if (roll < 930) {
      city.Parameters().VideoGoldMultiplier->SetValue(1 + roll % 2);
    } else if (roll < 970) {
      city.AddGold(city.IncomeForPeriod(roll));
    } else if (roll < 985) {
      Travel(city);
    } else if (roll < 995) {
      city.PrestigePlus();
    } else {
      city.Prestige();
      city.Operate();
    }
  }

  void AddBoost(IBoosterTarget& target, bool speed) {
    Boost& boost = *boosts.emplace_back(new Boost{&target, speed, Parameter(speed ? 0.5 : 3)});
    (speed ? target.SpeedMultiplierParameter() : target.GoldMultiplierParameter()).AddParameter(boost.factor);
  }

  static void Travel(CityData& from) {
    Cities::Switch();
    from.ShutDown();
    Cities::Save();
    from.AfterShutDown();
    Cities::ReloadCurrent();
    Cities::Current().Operate();
  }

  /// Gold a second, and seconds a cycle.
  std::pair<double, double> WorkOut(const BuildingData& building) const {
    double value = building.baseProductivity * building.CurrentLevel();
    double duration = building.collectDuration;
    for (const MicroBoost& milestone : building.microBoosts) {
      if (milestone.level > building.CurrentLevel()) continue;
      milestone.type == MicroType::Money ? value *= milestone.multiplier : duration /= milestone.multiplier;
    }
    for (const auto& boost : boosts) {
      if (boost->target != &building && boost->target != &building.BlockData()) continue;
      (boost->speed ? duration : value) *= boost->factor.Value();
    }
    return {value, duration};
  }

  void ExpectGraphIsRight(const CityData& city) const {
    double income = 0, top = 0, inPeriod = 0;
    for (const BuildingData* building : city.Buildings()) {
      if (!building->Lit()) continue;
      const auto [value, duration] = WorkOut(*building);
      income += value;
      top = std::max(top, value);
      inPeriod += value * duration * (building->AutoCollect() ? std::floor(Period / duration) : 1);
    }
    const Parameters& graph = city.Parameters();
    const double byCells = 1 + 0.02 * city.Cell();
    const auto expect = [](double actual, double wanted) { EXPECT_NEAR(actual, wanted, wanted * 1e-12); };
    expect(graph.BuildingIncomeFinal->Value(), income * byCells * graph.VideoGoldMultiplier->Value());
    expect(graph.TopHouseEvaluator->Value(), top);
    expect(city.IncomeForPeriod(Period), inPeriod * byCells);
    expect(graph.BulbPowerFinal->Value(), city.upgradableManager->BulbPowerUpgrader().Value());
    expect(graph.BulbFrequencyFinal->Value(), city.upgradableManager->BulbFrequencyUpgrader().Value());
    EXPECT_EQ(city.HasUnlitBuilding(), !city.GetUnlitBuildings().empty());
  }

  void ExpectRestartChangesNothing(CityData& city) {
    city.Save();
    const CityData& restarted = Restarted(city);
    // Boosts and automatic collection are for the boosters to restore, and this test has stood in for those.
    boosts.clear();
    restarted.Parameters().VideoGoldMultiplier->SetValue(city.Parameters().VideoGoldMultiplier->Value());
    for (std::size_t i = 0; i < city.Buildings().size(); ++i) {
      const BuildingData& before = *city.Buildings()[i];
      BuildingData& after = *restarted.Buildings()[i];
      after.SetAutoCollect(before.AutoCollect());
      EXPECT_EQ(after.Lit(), before.Lit());
      EXPECT_EQ(after.NotUnlockable(), before.NotUnlockable()) << before.name;
      EXPECT_EQ(after.Bulbs(), before.Bulbs());
    }
    EXPECT_EQ(restarted.Gold(), city.Gold());
    restarted.IncomeForPeriod(Period);
    city.IncomeForPeriod(Period);
    for (const std::string& name : BaseParameters::ParameterProperties(engine::TypeOf<Parameters>())) {
      const IParameter* node = city.Parameters()[name];
      if (node)
        EXPECT_NEAR(restarted.Parameters()[name]->Value(), node->Value(), node->Value() * 1e-12) << name;
    }
  }

  std::deque<std::unique_ptr<Boost>> boosts;
};

TEST_F(RandomPlay, KeepsEveryFigureRightAndSurvivesRestarts) {
  Boot();
  int mostLit = 0;
  for (int move = 1; move <= 4000 && !HasFailure(); ++move) {
    SCOPED_TRACE(move);
    Move(Cities::Current());
    mostLit = std::max(mostLit, Cities::Current().LitBuildingCount());
    // Reading refreshes the caches, so some changes are left to pile up unread.
    if (engine::random::Range(0, 3) == 0) {
      for (const CityData* city : Cities::AllCities()) ExpectGraphIsRight(*city);
    }
    if (move % 500 == 0) ExpectRestartChangesNothing(Cities::Current());
  }
  EXPECT_GT(mostLit, 30);
  EXPECT_EQ(Logged("already contains"), 0);
}

}  // namespace
