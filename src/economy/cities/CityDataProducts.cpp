// The part of CityData that knows the shop's products.

#include <algorithm>
#include <span>

#include "analytics/splittests/SplittestController.h"
#include "economy/cities/CityData.h"
#include "economy/cities/GameConfig.h"
#include "monetisation/store/Inventory.h"
#include "monetisation/store/Store.h"

namespace {

// City indices count from 0.
constexpr int SecondCity = 1;

// Both lists are static, so the returned span stays valid after the call. Any index other than 1
// gets the first city's list.
std::span<const char* const> StarterPacks(int city) {
  static constexpr const char* First[] = {"starter_pack",      "starter_pack_1",       "starter_pack_2",
                                          "starter_pack_3",    "starter_pack_minimum", "starter_pack_average",
                                          "starter_pack_huge", "starter_pack_final"};
  static constexpr const char* Second[] = {"starter_pack_city2"};
  if (city == SecondCity) return Second;
  return First;
}

const char* LittleStarterPack(int city) {
  return city == SecondCity ? "starter_pack_little_city2" : "starter_pack_little_city1";
}

}  // namespace

bool CityData::HasStarterPack() const {
  return std::ranges::any_of(StarterPacks(index), [](const char* pack) { return Store::HasBought(pack); });
}

bool CityData::HasLittleStarterPack() const { return Store::HasBought(LittleStarterPack(index)); }

// The string_view compares by text, not by pointer, so the ID may come from any buffer.
bool CityData::IsStarterPack(std::string_view productId) const {
  return std::ranges::count(StarterPacks(index), productId) > 0;
}

bool CityData::IsLittleStarterPack(std::string_view productId) const {
  return productId == LittleStarterPack(index);
}

// The second city has one fixed pack, while for the other the split test chooses which ID is
// offered. HasStarterPack looks through the whole list instead, so a pack bought under another
// variant still counts.
std::string CityData::StarterPackID() const {
  return index == SecondCity ? "starter_pack_city2" : SplittestController::Instance().StarterPackProductID();
}

std::string CityData::RegularStarterPackID() const {
  return index == SecondCity ? "starter_pack_city2_regular"
                             : SplittestController::Instance().StarterPackRegularProductID();
}

// Binds the products already bought. One without a city applies to whichever city runs this; one
// with a city is skipped by the others.
void CityData::BindInventory() {
  for (const IProduct& product : Inventory::Instance().Products()) {
    if (Store::HasBought(product.ID()) && (!product.City() || product.City() == this)) BindProduct(product);
  }
}

void CityData::BindProduct(const IProduct& product) {
  // Without parameters the product is dropped, not queued, so BindInventory has to run once they
  // exist.
  if (parameters) parameters->BindProduct(product);
}

void CityData::HandleBuyPack(const IProduct& product) {
  const int seconds = product.TimeTravelBonus();
  if (seconds <= 0) return;
  // The configured minimum is a floor: income of 500 with a minimum of 2000 pays 2000. A product
  // without time travel has already returned and does not get the minimum either.
  AddGold(SecuredDouble::Max(IncomeForPeriod(seconds), GameConfig::Instance().MinGoldBonusStarterPack));
  Save();
}
