/*
 * Starts sales from the number of buildings lit. The base pack listens for lit buildings and tries
 * the unlock whenever its condition holds. The special offer reuses that listener with a condition
 * of its own, and can also show its popup before the sale is due.
 */
#include "monetisation/packs/IAPPackLitHouse.h"

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "city/buildings/Building.h"
#include "core/events/EventDispatcher.h"
#include "engine/reflection/Registry.h"
#include "monetisation/packs/IAPPackManager.h"
#include "monetisation/store/Store.h"

void IAPPackLitHouse::Register(engine::Registry& types) {
  types.Class<IAPPackLitHouse, AbstractIAPPack>("IAPPackLitHouse")
      .Field("houseRequired", &IAPPackLitHouse::houseRequired);
}

bool IAPPackLitHouse::CanActivate() const {
  // Reaching the count is enough even when the base check refuses. Without a city, the base check
  // alone decides.
  return AbstractIAPPack::CanActivate() || (City() && City()->LitBuildingCountNoSpecial() >= houseRequired);
}

void IAPPackLitHouse::AddUnlockListener() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::BuildingLit, this,
                                          &IAPPackLitHouse::CheckForUnlockRequirement);
}

void IAPPackLitHouse::RemoveUnlockListener() {
  EventDispatcher::Instance().RemoveListener(Pellum::EventType::BuildingLit, this,
                                             &IAPPackLitHouse::CheckForUnlockRequirement);
}

void IAPPackLitHouse::CheckForUnlockRequirement(Pellum::EventType, const engine::Value&) {
  if (CanActivate()) TryUnlock(true);
}

void IAPPackSpecialOffer::Register(engine::Registry& types) {
  types.Class<IAPPackSpecialOffer, IAPPackLitHouse>("IAPPackSpecialOffer")
      .Field("a10", &IAPPackSpecialOffer::a10)
      .Field("b1", &IAPPackSpecialOffer::b1);
}

std::string IAPPackSpecialOffer::ProductId() const {
  // The id changes with the state of the sale, so callers should read it when they need it and not
  // keep it.
  return Activated() ? SplittestController::Instance().TrueNoAdsProductID() : ProductIdRegular();
}

std::string IAPPackSpecialOffer::ProductIdRegular() const {
  return SplittestController::Instance().TrueNoAdsRegularProductID();
}

// Asks the store instead of comparing with ProductId, whose value depends on whether the sale is
// active.
bool IAPPackSpecialOffer::CompareID(std::string_view id) const { return Store::IsSpecialOffer(id); }

bool IAPPackSpecialOffer::HasBought() const { return Store::HasBoughtSpecialOffer(); }

bool IAPPackSpecialOffer::CanActivate() const {
  // Under this test the day replaces the building count altogether: 2 is too early, 3 passes.
  if (SplittestController::Instance().TrueNoAdsShowShowAtDay3()) return Analytics::Days() > 2;
  // Looks at the first city's highest building ever, whichever city is being played, and does not
  // consult the base class.
  return Cities::Instance().City1().HighestBuildingEver() >= houseRequired;
}

void IAPPackSpecialOffer::CheckForUnlockRequirement(Pellum::EventType, const engine::Value& building) {
  // Once the sale can start, unlocking takes the place of the early popup below.
  if (CanActivate()) return TryUnlock(true);
  if (!SplittestController::Instance().TrueNoAdsShowShowAtDay3() || HasBought()) return;

  // Null if the event carries no building, in which case no popup is asked for.
  const auto* lit = building.Get<Building>();
  if (lit && (&lit->Data() == a10.Building() || &lit->Data() == b1.Building())) {
    // This asks for the popup without starting the sale, so a pack that is not activated is shown
    // with its regular product.
    IAPPackManager::Instance().ShowSpecialOfferPopup();
  }
}
