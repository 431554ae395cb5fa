/*
 * Runs a pack's sale from stored state: an end time, a last-chance count and an expired flag, all
 * kept under PrefsKey. Operate either resumes a started sale through TryActivate or lets the
 * subclass wait for the start, which goes through TryUnlock. Both rely on DoActivate, which starts
 * CountDown while time is left. When time runs out, the pack enters its last chance or expires,
 * and a purchase of either of its products expires it as well.
 */
#include "monetisation/packs/AbstractIAPPack.h"

#include <algorithm>

#include "analytics/hub/Analytics.h"
#include "core/config/Keys.h"
#include "core/events/EventDispatcher.h"
#include "core/localisation/T.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Executor.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "monetisation/store/Store.h"

using Pellum::Settings;

namespace {

// In seconds: listeners hear two ticks a second, and the end of a sale is noticed up to about half
// a second late.
constexpr float TimerStep = 0.5f;

}  // namespace

void AbstractIAPPack::Register(engine::Registry& types) {
  using Self = AbstractIAPPack;
  types.Class<Self, engine::Asset>("AbstractIAPPack")
      .Field("analyticId", &Self::analyticId)
      .Field("productId", &Self::productId)
      .Field("productIdRegular", &Self::productIdRegular)
      .Field("nameKey", &Self::nameKey)
      .Field("saleDuration", &Self::saleDuration)
      .Field("lastChance", &Self::lastChance)
      .Field("delay", &Self::delay)
      .Property("Name", &Self::Name)
      .Property("PureName", &Self::PureName)
      .Property("ProductId", &Self::ProductId)
      .Property("SaleProduct", &Self::SaleProduct)
      .Property("RegularProduct", &Self::RegularProduct)
      .Property("Product", &Self::Product)
      .Property("HasBought", &Self::HasBought)
      .Property("EndTime", &Self::EndTime, &Self::SetEndTime)
      .Property("LastChanceCount", &Self::LastChanceCount)
      .Property("SaleExpired", &Self::SaleExpired)
      .Property("Activated", &Self::Activated)
      .Property("UsedLastChance", &Self::UsedLastChance)
      .Property("RemainTime", &Self::RemainTime)
      .Property("RemainTimeString", &Self::RemainTimeString)
      .Property("HasTime", &Self::HasTime)
      .Property("ShowTime", &Self::ShowTime);
}

// Clears only the running state; the stored values remain. DoActivate refuses while `activated` is
// true, so without this reset a sale could not be resumed.
void AbstractIAPPack::Wakeup() {
  timer.Stop();
  activated = false;
}

void AbstractIAPPack::Operate() {
  // A bought pack gets no listeners; it is expired only if its sale is still marked as running.
  if (HasBought()) {
    if (activated) ExpireSale();
    return;
  }
  if (CanActivate()) {
    TryActivate();
  } else {
    AddUnlockListener();
  }
  ListenForPurchases();
}

void AbstractIAPPack::ShutDown() {
  RemoveUnlockListener();
  EventDispatcher::Instance().RemoveListener(Pellum::EventType::PurchaseSuccess, this,
                                             &AbstractIAPPack::OnAnyPurchase);
}

void AbstractIAPPack::Buy() const {
  if (const auto* product = Product()) Store::Instance().Purchase(product->id);
}

// The expired flag is stored before the event, so listeners already get the regular product from
// Product().
void AbstractIAPPack::ExpireSale() {
  SetSaleExpired(true);
  activated = false;
  timer.Stop();
  OnDeactivated.Raise(*this);
}

// Without a city of its own, the pack takes the title of the current one.
std::string AbstractIAPPack::Name() const { return (city ? *city : Cities::Current()).Title(nameKey); }

std::string AbstractIAPPack::PureName() const { return CityData::PlainTitle(nameKey); }

const Inventory::Product* AbstractIAPPack::SaleProduct() const {
  return Inventory::Instance().Find(ProductId());
}

const Inventory::Product* AbstractIAPPack::RegularProduct() const {
  return Inventory::Instance().Find(ProductIdRegular());
}

const Inventory::Product* AbstractIAPPack::Product() const {
  return SaleExpired() ? RegularProduct() : SaleProduct();
}

bool AbstractIAPPack::CompareID(std::string_view id) const {
  return id == ProductId() || id == ProductIdRegular();
}

bool AbstractIAPPack::HasBought() const {
  return Store::HasBought(ProductId()) || Store::HasBought(ProductIdRegular());
}

double AbstractIAPPack::EndTime() const { return Settings::GetIAPPackEndTime(PrefsKey()); }

void AbstractIAPPack::SetEndTime(double seconds) { Settings::SetIAPPackEndTime(PrefsKey(), seconds); }

int AbstractIAPPack::LastChanceCount() const { return Settings::GetIAPPackLastChance(PrefsKey()); }

void AbstractIAPPack::SetLastChanceCount(int count) { Settings::SetIAPPackLastChance(PrefsKey(), count); }

bool AbstractIAPPack::SaleExpired() const { return Settings::GetIAPPackSaleExpired(PrefsKey(), false); }

void AbstractIAPPack::SetSaleExpired(bool expired) { Settings::SetIAPPackSaleExpired(PrefsKey(), expired); }

// Negative once the sale is over, and also before it starts, as the end time is then below 0;
// hence the clamp in RemainTimeString.
double AbstractIAPPack::RemainTime() const { return EndTime() - TimeUtils::CurrentSeconds(); }

std::string AbstractIAPPack::RemainTimeString() const {
  if (UsedLastChance()) return T::_(Keys::Shop_Last_chance);
  return TimeUtils::FormatTimeSpan(std::max(RemainTime(), 0.0));
}

void AbstractIAPPack::ListenForPurchases() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::PurchaseSuccess, this,
                                          &AbstractIAPPack::OnAnyPurchase);
}

void AbstractIAPPack::OnAnyPurchase(Pellum::EventType, const engine::Value& id) {
  // A payload that is not a string, or an id of another product, is ignored.
  const auto* text = id.Get<std::string>();
  if (text && CompareID(*text)) OnPurchasedSuccess();
}

void AbstractIAPPack::OnPurchasedSuccess() {
  // Must come before the sale is expired: the second argument tells a sale purchase from a regular
  // one, and expiring would turn it false for both.
  Analytics::OnOfferPurchased(*this, !SaleExpired(), "popup");
  PurchasedSuccessExpired();
}

void AbstractIAPPack::TryActivate() {
  if (DoActivate()) OnActivated.Raise(*this, false);
}

void AbstractIAPPack::TryUnlock(bool removeListener) {
  if (!DoActivate()) return;
  // The listener goes only after a successful start, so a refused attempt leaves the pack waiting.
  if (removeListener) RemoveUnlockListener();
  OnActivated.Raise(*this, true);
}

bool AbstractIAPPack::DoActivate() {
  if (activated || HasBought() || SaleExpired()) return false;

  if (lastChance && UsedLastChance()) {
    timer.Stop();
    if (LastChanceCount() == LastChanceUsed) {
      SetSaleExpired(true);
      return false;
    }
    // A last chance left pending by an earlier run is entered again. The result is false although
    // `activated` becomes true, so OnLastChance is raised here and OnActivated is not.
    if (LastChanceCount() == LastChancePending) {
      EnterLastChance();
      return false;
    }
  }

  // The end time is set once and not renewed on resuming. With a duration of 43200, a sale started
  // at 1000 ends at 44200, even if the game is closed in between.
  if (EndTime() < 0) {
    SetEndTime(TimeUtils::CurrentSeconds() + SaleDuration());
    justUnlocked = true;
  }
  if (HasTime()) {
    activated = true;
    timer = Executor::Instance().StartRoutine(CountDown());
    return true;
  }

  // The stored end has already passed, for instance while the game was not running, so the
  // countdown is skipped and its outcome applied directly.
  if (lastChance) {
    EnterLastChance();
  } else {
    SetLastChanceCount(LastChanceUsed);
    SetSaleExpired(true);
  }
  return false;
}

void AbstractIAPPack::EnterLastChance() {
  SetLastChanceCount(LastChancePending);
  activated = true;
  OnLastChance.Raise(*this);
}

// Waits before the first check, so even a sale with 0.2 seconds left gives one tick. The remaining
// time is read from the clock on each pass, so late wake-ups do not add up.
engine::Routine AbstractIAPPack::CountDown() {
  do {
    co_await engine::Seconds(TimerStep);
    OnTimerChanged.Raise(*this);
  } while (HasTime());

  if (lastChance) {
    EnterLastChance();
  } else {
    ExpireSale();
  }
}
