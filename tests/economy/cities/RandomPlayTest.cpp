/*
 * Plays thousands of random moves on the real cities and compares the parameter graph with figures
 * worked out independently from buildings, boosters and power-ups. Move changes the current city,
 * ExpectGraphIsRight recomputes each city's figures through WorkOut and Multiplier, and
 * ExpectRestartChangesNothing compares a saved city with its reloaded copy. A formula changed in
 * the graph has to be changed here by hand too, since the two share no code for it.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "economy/EconomyTest.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/PremiumBoosterFinal.h"
#include "economy/power_ups/PowerUpManager.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/math/Random.h"
#include "platform/Clock.h"

namespace {

// Common durations such as 10 or 60 do not divide this evenly, so the rounding down to whole
// collections is put to the test.
constexpr double Period = 3601;

// The upper end of Range is exclusive, so size() is never drawn as an index. The list must not be
// empty.
template <class Items>
auto& AnyOf(const Items& items) {
  return *items[engine::random::Range(0, static_cast<int>(items.size()))];
}

/// Plays both of the game's cities at random, and works their figures out without the graph.
class RandomPlay : public EconomyTest {
protected:
  using Aimed = Booster::BoostInfo::Type;
  using CityWide = PremiumBoosterFinal::BoostInfo::Type;

  void Move(CityData& city) {
    BuildingData& building = AnyOf(city.Buildings());
    // The roll is out of 1000, so the steps between the limits are the odds: 250 is a quarter of
    // the moves for lighting, and the last 5 are one full prestige in 200 moves.
    const int roll = engine::random::Range(0, 1000);
    if (roll < 250) {
      city.LightUpLastBuilding();
    } else if (roll < 600) {
      // An unlit building lets the move pass without effect.
      if (building.Lit()) building.BulkUpgrade(building.CurrentLevel() + engine::random::Range(1, 60));
    } else if (roll < 700) {
      AnyOf(city.upgradableManager->Upgradables()).Upgrade();
    } else if (roll < 840) {
      Buy(AnyOf(city.boosterManager->BoosterGroup().boosters));
    } else if (roll < 850) {
      // Rolls 840 to 849 reach here, and even ones take group 1, odd ones group 2.
      Buy(AnyOf((*city.boosterManager)[1 + roll % 2].boosters));
    } else if (roll < 900) {
      // Rolls 850 to 899 give 20 to 69 seconds.
      AnyOf(city.powerUpManager->PowerUps()).ExtendDuration(roll - 830);
    } else if (roll < 930) {
      platform.Time().Advance(roll - 900);
      // Moving the clock does not end a power-up by itself; a tick has to run and notice it.
      Run(0.6);
    } else if (roll < 970) {
      city.AddGold(city.IncomeForPeriod(roll));
    } else if (roll < 985) {
      Travel(city);
    } else if (roll < 995) {
      city.PrestigePlus();
    } else {
      city.Prestige();
      // A full prestige leaves the city in the Prestiging state, so it must be set going again.
      // PrestigePlus keeps it operating.
      city.Operate();
    }
  }

  static void Buy(AbstractBooster& booster) {
    // Random play takes only what is on display, so boosters are not bought out of turn.
    if (!booster.ShouldDisplay()) return;
    booster.Purchase();
    booster.Activate();
  }

  static void Travel(CityData& from) {
    // Current stays the old city until the reload, so the old one is shut down and saved while it
    // is still current. After the reload, Current is the other city, and that one is started.
    Cities::Switch();
    from.ShutDown();
    Cities::Save();
    from.AfterShutDown();
    Cities::ReloadCurrent();
    Cities::Current().Operate();
  }

  /// The gold that a building earns in a second, and in a `Period` away.
  static std::pair<double, double> WorkOut(const BuildingData& building) {
    double value = building.baseProductivity * building.CurrentLevel();
    double duration = building.collectDuration;
    bool collected = false;
    for (const MicroBoost& milestone : building.microBoosts) {
      // A milestone counts from the very level it names.
      if (milestone.level > building.CurrentLevel()) continue;
      milestone.type == MicroType::Money ? value *= milestone.multiplier : duration /= milestone.multiplier;
    }
    for (const AbstractBooster* each : building.BlockData().City().boosterManager->BoosterGroup().boosters) {
      if (!each->Own()) continue;
      const auto& booster = dynamic_cast<const Booster&>(*each);
      // A booster reaches a building either directly or through its block, and one aimed elsewhere
      // is skipped.
      if (booster.TargetBuilding() != &building && booster.TargetBlock() != &building.BlockData()) continue;
      if (booster.info.type == Aimed::GoldMultiplier) value *= booster.info.multiplier;
      if (booster.info.type == Aimed::SpeedMultiplier) duration /= booster.info.multiplier;
      collected |= booster.info.type == Aimed::AutoCollect;
    }
    // One collection brings value * duration. At 2 gold a second and a duration of 10 that is 20,
    // and with auto-collect floor(3601 / 10) = 360 collections make 7200. Without it the building
    // stops at 20. A speed boost therefore changes only the second figure.
    return {value, value * duration * (collected ? std::floor(Period / duration) : 1)};
  }

  /// What the owned city-wide boosters of one type multiply by, with `added` stacked on the royal ones.
  static double Multiplier(const CityData& city, CityWide type, double added) {
    // Boosters bought with cells multiply, the others add what they give above 1. With 1 added,
    // boosters of 2 and 3 make 1 + 1 + 1 + 2 = 5, and a cell booster of 2 doubles that to 10.
    double sum = 1 + added, product = 1;
    for (const auto& [id, each] : city.boosterManager->Meta()) {
      const auto* booster = dynamic_cast<const PremiumBoosterFinal*>(each);
      if (!booster || !booster->Own() || booster->info.type != type) continue;
      const double multiplier = booster->info.multiplier;
      booster->price.currency == GlobalPrice::Currency::Cell ? product *= multiplier : sum += multiplier - 1;
    }
    return sum * product;
  }

  // A power-up that is not running contributes 0 to the sum, and a running one only its part above
  // 1.
  static double Excess(const PowerUp& powerUp, double factor) { return powerUp.Activated() ? factor - 1 : 0; }
  static double Excess(const PowerUp& powerUp) { return Excess(powerUp, powerUp.factor); }

  static void ExpectGraphIsRight(const CityData& city) {
    double income = 0, top = 0, inPeriod = 0;
    for (const BuildingData* building : city.Buildings()) {
      if (!building->Lit()) continue;
      const auto [value, away] = WorkOut(*building);
      income += value;
      top = std::max(top, value);
      inPeriod += away;
    }
    const Parameters& graph = city.Parameters();
    const PowerUpManager& timed = *city.powerUpManager;
    const PowerUpCandyRush& rush = timed.CandyRush();
    const auto gold = [&](double added) {
      // Each cell is worth two percent, so 50 cells double the income.
      return (1 + 0.02 * city.Cell()) * Multiplier(city, CityWide::GoldMultiplier, Excess(rush) + added);
    };
    const double power =
        Multiplier(city, CityWide::PowerMultiplier, Excess(rush, rush.factor2) + Excess(timed.VideoPower()));
    // The tolerance is relative, as the graph may multiply in another order and round differently.
    // A wanted 0 must be met exactly.
    const auto expect = [](double actual, double wanted) { EXPECT_NEAR(actual, wanted, wanted * 1e-12); };
    expect(graph.BuildingIncomeFinal->Value(), income * gold(Excess(timed.VideoGold())));
    expect(graph.TopHouseEvaluator->Value(), top);
    // Time away leaves out the video bonus for gold, though the candy rush still counts.
    expect(city.IncomeForPeriod(Period), inPeriod * gold(0));
    expect(graph.BulbPowerFinal->Value(), city.upgradableManager->BulbPowerUpgrader().Value() * power);
    expect(graph.BulbFrequencyFinal->Value(),
           city.upgradableManager->BulbFrequencyUpgrader().Value() / (1 + Excess(timed.VideoSpeed())));
    expect(graph.CostReducer->Value(),
           timed.CostReducer().Activated() ? timed.CostReducer().factor.Value() : 0);
    EXPECT_EQ(city.HasUnlitBuilding(), !city.GetUnlitBuildings().empty());
  }

  void ExpectRestartChangesNothing(CityData& city) {
    // A power-up stays in force until its next tick, but would not resume.
    for (PowerUp* powerUp : city.powerUpManager->PowerUps()) {
      if (powerUp->Activated()) powerUp->ExtendDuration(1);
    }
    city.Save();
    const CityData& restarted = Restarted(city);
    for (std::size_t i = 0; i < city.Buildings().size(); ++i) {
      const BuildingData& before = *city.Buildings()[i];
      const BuildingData& after = *restarted.Buildings()[i];
      EXPECT_EQ(after.AutoCollect(), before.AutoCollect());
      EXPECT_EQ(after.Lit(), before.Lit());
      EXPECT_EQ(after.NotUnlockable(), before.NotUnlockable()) << before.name;
      EXPECT_EQ(after.Bulbs(), before.Bulbs());
    }
    EXPECT_EQ(restarted.Gold(), city.Gold());
    // Both cities get the same call with the same period before their nodes are compared, and the
    // results are dropped.
    restarted.IncomeForPeriod(Period);
    city.IncomeForPeriod(Period);
    for (const std::string& name : BaseParameters::ParameterProperties(engine::TypeOf<Parameters>())) {
      // Some parameters are declared but have no node, and these are passed over.
      const IParameter* node = city.Parameters()[name];
      if (node)
        EXPECT_NEAR(restarted.Parameters()[name]->Value(), node->Value(), node->Value() * 1e-12) << name;
    }
  }
};

TEST_F(RandomPlay, KeepsEveryFigureRightAndSurvivesRestarts) {
  Boot();
  int mostLit = 0;
  // Play stops at the first failure, because later moves would only repeat the same error, and the
  // trace names the move that caused it.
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
  // Guards the test itself: a walk that hardly lit anything would agree with the graph without
  // proving much. The maximum is kept because a prestige puts the lights out.
  EXPECT_GT(mostLit, 30);
  EXPECT_EQ(Logged("already contains"), 0);
}

}  // namespace
