/*
 * Turns game progress into analytics events: buildings, blocks, cities, prestiges, tutorial steps,
 * taps and boosters. Hooks that concern a place build an Address, which turns indices that count
 * from 0 into the numbers of the reports, and then send to back-ends picked by flags or through
 * GetClient. Milestones come on top of these events, as conditions handed to LogEventUniqueWhen,
 * some of them tied to IsDayZero. The upgrade, collect and skin hooks only write a log line.
 */
#include <algorithm>
#include <array>

#include "analytics/backends/BackEnds.h"
#include "analytics/hub/Analytics.h"
#include "analytics/hub/EventNames.h"
#include "analytics/hub/HasSentCachedValue.h"
#include "analytics/splittests/SplittestController.h"
#include "core/profile/Settings.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/PremiumBoosterFinal.h"
#include "economy/buildings/BlockData.h"
#include "economy/buildings/BuildingData.h"
#include "economy/cities/Cities.h"
#include "economy/skins/BulbSkinData.h"

namespace {

using enum Analytics::ClientFlags;
using engine::Format;

/// A step's place in this list is its number in the reports.
constexpr std::array<std::string_view, 10> TutorialStepMap{
    "spawn_bulb",   "buy_bulb",    "speed_up", "upgrade_building", "unlock_building",
    "upgrade_bulb", "buy_upgrade", "prestige", "buy_cell_upgrade", "buy_skin"};

/// The first city's buildings whose unlocking is reported once. Counted from 1, like `Address`.
struct Milestone {
  const char* event;
  int block;
  int building;
  // When true, unlocking the building after day zero does not count.
  bool dayZeroOnly = false;
};
// No two rows name the same building, so one unlock meets at most one of these conditions.
constexpr Milestone Milestones[] = {
    {Analytics::Names::prog_7house_d0, 1, 7, true},
    {Analytics::Names::prog_blockB_d0, 2, 1, true},
    {Analytics::Names::prog1, 1, 3},
    {Analytics::Names::prog2, 1, 5},
    {Analytics::Names::prog3, 1, 9},
    {Analytics::Names::prog4, 2, 5},
    {Analytics::Names::prog5, 2, 10},
    {Analytics::Names::prog6, 3, 3},
};

/// Where a block or building is, counted from 1 as the reports do.
struct Address {
  explicit Address(const BlockData& data) : city(data.City().Index() + 1), block(data.Index() + 1) {}
  explicit Address(const BuildingData& data) : Address(data.BlockData()) { building = data.Index() + 1; }

  /// {0} is the city, {1} the block and {2} the building.
  std::string As(std::string_view format) const { return Format(format, city, block, building); }
  // The first city leaves its number out: block 2, building 7 gives "building 2-7" there, but
  // "building 3-2-7" in city 3.
  std::string Unit() const { return As(city == 1 ? "building {1}-{2}" : "building {0}-{1}-{2}"); }

  int city;
  int block;
  // Stays 0 when the address is made from a block; a building counts from 1.
  int building = 0;
};

// The "block" value packs city and block into one number: block 4 of city 2 gives 4 + 100 = 104.
// Numbers of two cities stay apart while a city has at most 100 blocks. The GAAnalytics client
// gets both in the event name instead, such as "unlocked_block_2_4".
void ReportBlock(std::string_view hook, const std::string& event, const Address& at) {
  Analytics::Log(hook, "{0}.{1}", at.city, at.block);
  Analytics::LogEvent(AllButAdjustAndAppsflyer, event, "block",
                      std::to_string(at.block + (at.city - 1) * 100));
  Analytics::GetClient<Pellum::GAAnalytics>()->LogEvent(event + at.As("_{0}_{1}"), {}, {});
}

void ReportOnTheWayToCity2(const std::string& metric) {
  // The test may be null, and then the step is not reported.
  if (auto* test = SplittestController::Instance().EarlierSecondCityTest())
    test->ChangeMetric(metric, "open");
}

void ReportPrestige(const std::string& event, int count, const CityData& city) {
  Analytics::Log("On" + event, "City {0}, count = {1}", city.Index() + 1, count);
  Analytics::LogEvent(AllButAdjustAndAppsflyer, event, std::nullopt,
                      {{"count", std::to_string(count)}, {"city", std::to_string(city.Index() + 1)}});
  // Asks Cities::PrestigeCount() and not the count argument, which only goes into the log and the
  // event above. The match is exact, so a total of 6 no longer qualifies, however early it comes.
  if (Cities::PrestigeCount() == 5 && Analytics::Days() <= 5) {
    Analytics::GetClient<Pellum::AppsflyerAnalytics>()->LogEvent("Fifth_prestige_5day", {}, {});
  }
  Analytics::LogEventUniqueWhen(Analytics::Names::prog_prestige_d0, Analytics::IsDayZero());
}

}  // namespace

void Analytics::OnBuildingUnlocked(const BuildingData& building) {
  const Address at(building);
  Log("OnBuildingUnlocked", "{0}", at.As("{0}-{1}-{2}"));
  LogEvent(AllButAdjustAndAppsflyer, "unlocked_unit", "unit", at.Unit());
  if (at.city == 1) {
    // Buildings 5 and 10 of the first block give the metrics "5h" and "10h".
    if (at.block == 1 && (at.building == 5 || at.building == 10)) ReportOnTheWayToCity2(at.As("{2}h"));
    for (const Milestone& milestone : Milestones) {
      // Block 1, building 7 matches the first row alone, and only on day zero; block 1, building 3
      // matches on whichever day it is unlocked.
      LogEventUniqueWhen(milestone.event, at.block == milestone.block && at.building == milestone.building &&
                                              (!milestone.dayZeroOnly || IsDayZero()));
    }
  }
  LogEvent(Names::progress_simple);
}

void Analytics::OnBuildingLit(const BuildingData& building) {
  const Address at(building);
  Log("OnBuildingLit", "{0}", at.As("{0}-{1}-{2}"));
  LogEvent(AllButAdjustAndAppsflyer, "lit_unit", "unit", at.Unit());
  // City 1 with GlobalIndex 0 sends 101, and city 2 with GlobalIndex 11 sends 212. The numbers of
  // two cities stay apart while GlobalIndex is below 100.
  LogEvent(Appsflyer, "Progress", "Level", std::to_string(at.city * 100 + building.GlobalIndex() + 1));
}

void Analytics::OnBlockUnlocked(const BlockData& block) {
  const Address at(block);
  ReportBlock("OnBlockUnlocked", "unlocked_block", at);
  LogEventUniqueWhen("open_block_c_second_city", at.city == 2 && at.block == 4, Facebook | Appsflyer);
  // Holds for the third block of any city, because the return for the other cities comes after it.
  if (at.block == 3 && Days() <= 2)
    GetClient<Pellum::AppsflyerAnalytics>()->LogEvent("Third_block_2day", {}, {});
  if (at.city != 1) return;
  if (at.block == 3) CheckSendOpenPark();
  // The range check also guards the array index: block 2 reads entry 0 and block 4 entry 2, while
  // other blocks would read outside the array.
  if (at.block >= 2 && at.block <= 4)
    ReportOnTheWayToCity2(std::array{"BlockB", "Park", "BlockC"}[at.block - 2]);
}

void Analytics::OnBlockLit(const BlockData& block) { ReportBlock("OnBlockLit", "lit_block", Address(block)); }

void Analytics::OnCityUnlocked(const CityData& city) {
  Log("OnCityUnlocked", "{0}", city.Index());
  // The index counts from 0, so 1 is the second city; the others get no more than the log line.
  if (city.Index() != 1) return;
  LogEvent(Facebook | Appsflyer | Firebase | GameAnalytics, "Second_City");
  LogEventUnique(Facebook | Appsflyer, "open_second_city");
  SplittestController::Instance().ChangeStatus<EarlierSecondCityTest>("open");
}

void Analytics::OnPrestige(int count, const CityData& city) { ReportPrestige("Prestige", count, city); }

void Analytics::OnPrestigePlus(int count, const CityData& city) {
  ReportPrestige("PrestigePlus", count, city);
}

// The number sent is the position of the name in TutorialStepMap, counted from 0: "spawn_bulb"
// sends 0 and "buy_skin" sends 9. A name inserted in the middle of that list would shift the
// numbers of all that follow. The steps argument only reaches the log. An unknown name sends no
// event and is logged as an error.
void Analytics::OnTutorial(int steps, Text name) {
  Log("OnTutorial", "{0} {1}", steps, name);
  const auto step = std::ranges::find(TutorialStepMap, name);
  if (step != TutorialStepMap.end())
    return LogEvent(Appsflyer, "Tutorial", "Step", std::to_string(step - TutorialStepMap.begin()));
  Error("Analytics", "Tutorial step {0} not have a valid token", name);
  Error("Analytics", "Tutorial step {0} not have a valid step index", name);
}

void Analytics::OnTapped() {
  // The count includes this tap, so the 500th tap is the first that can meet the first condition.
  const std::int64_t taps = Pellum::Settings::Taps() + 1;
  Pellum::Settings::SetTaps(taps);
  LogEventUniqueWhen(Names::tap_500_d0, taps >= 500 && IsDayZero(), Tap500);
  // Tap 3000 on day zero meets both conditions; the one for 500 has then held for 2500 taps, and
  // LogEventUniqueWhen is asked about it each time.
  LogEventUniqueWhen(Names::tap_3000_d0, taps >= 3000 && IsDayZero(), Tap3000);
}

// Each number takes at least two digits: block 2, building 7 is "02.07" in the first city and
// "03.02.07" in city 3.
std::string Analytics::LevelID(const BuildingData& building) {
  const Address at(building);
  return at.As(at.city == 1 ? "{1:00}.{2:00}" : "{0:00}.{1:00}.{2:00}");
}

void Analytics::OnUpgradeBuilding(const BuildingData& building) {
  Log("OnUpgradeBuilding", "{0}", Address(building).As("{1}-{2}"));
}

void Analytics::OnCollectBuilding(const BuildingData& building) {
  Log("OnCollectBuilding", "{0}", Address(building).As("{1}-{2}"));
}

void Analytics::OnUpgradeBulb(const Upgradable& upgradable) {
  constexpr std::pair<std::string_view, std::string_view> Tags[] = {
      {"Capacity", "OnUpgradeCapacity"},       {"BulbFrequency", "OnUpgradeProductionRate"},
      {"Autobuy", "OnUpgradeAutobuy"},         {"BulbPower", "OnUpgradeBulbPower"},
      {"BulbSpecial", "OnUpgradeBulbSpecial"}, {"BulbSpeed", "OnUpgradeBulbSpeed"},
  };
  // The names in the table differ, so at most one tag is logged. An upgradable with another name
  // logs nothing.
  for (const auto& [name, tag] : Tags) {
    if (upgradable.name == name) Log(tag);
  }
}

void Analytics::LogCompletedRegistration(Text method) {
  LogEvent("Completed Registration", "method", method);
}

void Analytics::LogCompletedTutorial(Text step) { LogEvent("Completed Tutorial", "step", step); }

void Analytics::LogUnlockAchievement(Text id, Text description, int stars) {
  LogEvent("Unlock Achievement", std::nullopt,
           {{"achievement", id}, {"description", description}, {"stars", std::to_string(stars)}});
}

// Picks the handler by the dynamic type of the booster. The first cast that succeeds wins, so a
// class has to be asked about before its own base class. A null pointer or a type not listed here
// fails every cast and is ignored.
void Analytics::OnBuyBooster(const AbstractBooster* booster) {
  if (const auto* cityWide = dynamic_cast<const PremiumBoosterFinal*>(booster)) {
    OnBuyPremiumBoosterFinal(cityWide->info);
  } else if (const auto* premium = dynamic_cast<const PremiumBooster*>(booster)) {
    OnBuyPremiumBooster(premium->info);
  } else if (const auto* aimed = dynamic_cast<const Booster*>(booster)) {
    OnBuyBooster(aimed->info);
  }
}

void Analytics::OnSkinUnlocked(const BulbSkinData& skin) { Log("OnSkinUnlocked", "{0}", skin.analyticsName); }

void Analytics::OnSkinBought(const BulbSkinData& skin) { Log("OnSkinBought", "{0}", skin.analyticsName); }
