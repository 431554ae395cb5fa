#pragma once

class AbstractBooster;
class BlockData;
class BuildingData;
class CityData;
class Upgradable;

/// What a sensible player would do next in a city. It only reads the model; each choice may be none.
namespace replay::advice {

/// Levels of a building, or a booster.
struct Investment {
  BuildingData* building = nullptr;
  int level = 0;
  AbstractBooster* booster = nullptr;
  double cost = 0;
};

/// Gold a second, if every building were collected at once.
double Income(const CityData& city);
double Income(const BuildingData& building);
/// The cheapest ordinary building that has yet to be unlocked.
BuildingData* NextBuilding(const CityData& city);
bool AllLit(const CityData& city);
/// Whether the gold in hand would buy anything besides a bulb.
bool AnythingAffordable(const CityData& city);

/// A building that can be paid for now, while the bulbs keep up. Its block may have to be opened for it.
BuildingData* BuildingToUnlock(const CityData& city);
/// The fullest till that is worth a tap.
BuildingData* BuildingToCollect(const CityData& city);
/// What would pay for itself soonest, counting the wait for its price. It may be too dear as yet.
Investment BestInvestment(const CityData& city);
Upgradable* BulbUpgrade(const CityData& city);
/// One that costs only a few seconds of income.
AbstractBooster* CheapBooster(const CityData& city);
AbstractBooster* CellBooster(const CityData& city);
bool ShouldPrestige(const CityData& city);
/// To the second city as soon as the tickets allow, and back once that is lit.
bool ShouldTravel(const CityData& city);

}  // namespace replay::advice
