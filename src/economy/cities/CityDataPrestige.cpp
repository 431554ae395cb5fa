// The part of CityData that turns earnings into cells.

#include <cmath>

#include "core/config/Constants.h"
#include "core/storage/CityDataStorage.h"
#include "core/time/TimeUtils.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cities/CityData.h"
#include "economy/power_ups/PowerUpManager.h"
#include "economy/upgrades/UpgradableManager.h"

namespace {

constexpr double GoldAfterPrestige = 100;

}  // namespace

CityData::PrestigeResult CityData::GetPrestigeResult() const {
  using C = Constants;
  const double earning = DataStorage().TotalEarning();
  const double cells =
      IsCity1() ? std::pow(earning / C::Prestige_City1_B, C::Prestige_City1_Power) * C::Prestige_City1_A
                : std::pow(earning / C::Prestige_City2_B, C::Prestige_City2_Power) * C::Prestige_City2_A;
  return {(cells - CellsAlreadyGranted()).Round()};
}

/// A plus prestige leaves the total earning standing, so what it paid must not be paid again.
SecuredDouble CityData::CellsAlreadyGranted() const {
  return DataStorage().LastPrestigeIsPlus() ? DataStorage().LastPrestigeCell() : SecuredDouble();
}

void CityData::Prestige() {
  currentState = State::Prestiging;
  const SecuredDouble cells = GetPrestigeResult().Cells;

  CityDataStorage& storage = DataStorage();
  powerUpManager->Prestige(storage);
  upgradableManager->Prestige(storage);
  boosterManager->Prestige(storage);
  for (BlockData* block : Blocks()) block->Prestige(storage);
  RefreshHasUnlitBuilding();
  storage.SetTotalEarning(0);
  storage.SetGold(GoldAfterPrestige);
  storage
      .ClearOfflineOffer();  // Gold of the city that is traded, as an offer left open is lost with its popup.

  AddCell(cells);
  RecordPrestige(cells, false);
  SaveLastTimeActive();
  Save();
}

void CityData::PrestigePlus() {
  currentState = State::Prestiging;
  const SecuredDouble cells = GetPrestigeResult().Cells;
  AddCell(cells);
  RecordPrestige(cells + CellsAlreadyGranted(), true);
  currentState = State::Operating;
  Save();
}

void CityData::RecordPrestige(SecuredDouble cells, bool isPlus) {
  CityDataStorage& storage = DataStorage();
  storage.SetPrestigeCount(storage.PrestigeCount() + 1);
  storage.SetLastPrestige(TimeUtils::CurrentSeconds());
  storage.SetLastPrestigeCell(cells);
  storage.SetLastPrestigeIsPlus(isPlus);
}
