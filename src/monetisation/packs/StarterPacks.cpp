/*
 * Decides where a starter pack keeps its sale state and which product the double pack offers. End
 * time and expiry go through Settings in the first city and through the base class elsewhere, with
 * getter and setter choosing by the same test. The double pack's index selects the product IDs and
 * is recomputed when the pack operates and after each purchase.
 */
#include "monetisation/packs/StarterPacks.h"

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "core/profile/Settings.h"
#include "engine/reflection/Registry.h"
#include "monetisation/store/Store.h"

using Pellum::Settings;

void AbstractStarterPack::Register(engine::Registry& types) {
  types.Class<AbstractStarterPack, IAPPackLitHouse>("AbstractStarterPack");
  types.Class<IAPPackStarterPack, AbstractStarterPack>("IAPPackStarterPack");
  types.Class<IAPPackDoubleStarterPack, AbstractStarterPack>("IAPPackDoubleStarterPack")
      .Field("productIdLittle", &IAPPackDoubleStarterPack::productIdLittle)
      .Field("productIdLittleRegular", &IAPPackDoubleStarterPack::productIdLittleRegular)
      .Property("Index", &IAPPackDoubleStarterPack::Index);
}

double AbstractStarterPack::SaleDuration() const { return SplittestController::StarterPackTimeLimit; }

// All four conditions must hold; a pack whose last chance has been used leaves the shelf even if
// its sale has not expired.
bool AbstractStarterPack::ShoulShowInShop() const {
  return Activated() && LastChanceCount() < LastChanceUsed && !SaleExpired() && !HasBought();
}

double AbstractStarterPack::EndTime() const {
  return InCity1() ? Settings::StarterPackEndTime() : AbstractIAPPack::EndTime();
}

void AbstractStarterPack::SetEndTime(double seconds) {
  if (InCity1()) return Settings::SetStarterPackEndTime(seconds);
  AbstractIAPPack::SetEndTime(seconds);
}

bool AbstractStarterPack::SaleExpired() const {
  return InCity1() ? Settings::StarterPackExpried() : AbstractIAPPack::SaleExpired();
}

void AbstractStarterPack::SetSaleExpired(bool expired) {
  if (InCity1()) return Settings::SetStarterPackExpried(expired);
  AbstractIAPPack::SetSaleExpired(expired);
}

void IAPPackDoubleStarterPack::Operate() {
  // Comes first so that the base already sees the product IDs of the product still to be had.
  UpdateIndex();
  AbstractIAPPack::Operate();
}

bool IAPPackDoubleStarterPack::HasBought1() const { return Store::HasBought(productIdLittle); }

std::string IAPPackDoubleStarterPack::ProductIdRegular() const {
  return index == 1 ? productIdLittleRegular : AbstractIAPPack::ProductIdRegular();
}

// Matches both products whichever page is open, since the index may have moved.
bool IAPPackDoubleStarterPack::CompareID(std::string_view id) const {
  return City() && (City()->IsStarterPack(id) || City()->IsLittleStarterPack(id));
}

// With the starter bought and the little one not, this is false while the split test is on and
// true while it is off.
bool IAPPackDoubleStarterPack::HasBought() const {
  return HasBought0() && (HasBought1() || !SplittestController::Instance().DoubleStarterPack());
}

bool IAPPackDoubleStarterPack::ShouldExpiredWhenClosePopup() const {
  return !HasBought0() && !HasBought1() && UsedLastChance();
}

void IAPPackDoubleStarterPack::OnPurchasedSuccess() {
  // Reported before UpdateIndex(), which may change what ProductId() returns.
  Analytics::OnOfferPurchased(*this, !SaleExpired(), "popup");
  UpdateIndex();
  // In the split test, buying the starter alone moves the index to 1 and leaves the sale running
  // for the little product.
  if (HasBought()) PurchasedSuccessExpired();
}
