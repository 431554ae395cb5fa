#include "economy/buildings/BuildingVideoOffer.h"

#include "economy/cities/Cities.h"

namespace {

/// As many levels as half a minute of income would buy.
int FindAdjusted(const BuildingData& building) {
  const SecuredDouble budget = Cities::Current().IncomeForPeriod(30);
  for (const int levels : {10, 5}) {
    if (building.GetEffectiveBulkCost(building.CurrentLevel() + levels) <= budget) return levels;
  }
  return 1;
}

}  // namespace

int BuildingVideoOffer::FindOffer(const BuildingData& building) {
  if (Cities::Current().TrueNoAds() || Mode == OfferMode::None) return 0;
  return Mode == OfferMode::Fixed ? FindFixed() : FindAdjusted(building);
}
