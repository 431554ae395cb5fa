/*
 * Keeps a count of purchases per product and carries out new ones. Initialize loads the counts
 * from the preferences and must run before Instance is used. Purchase looks the product up,
 * announces the start, hands the product to PurchaseHandler, then records the count and reaches a
 * save point. The static queries on payments, tiers, ads and pack families all read the same
 * counts, so they see a purchase as soon as it is recorded.
 */
#include "monetisation/store/Store.h"

#include <algorithm>
#include <optional>

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "core/events/EventDispatcher.h"
#include "core/launch/SessionSettings.h"
#include "core/logging/Logger.h"
#include "core/storage/SavePoint.h"
#include "engine/format/Parse.h"
#include "engine/reflection/Registry.h"
#include "monetisation/store/PurchaseHandler.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

std::optional<Store> instance;
// Holds only ids that the inventory knows, each with a count above zero. HasBoughtSomething relies
// on the second rule and PaymentSum on the first, since it uses the product it finds without
// checking for null.
Store::Counts counts;

bool IsOneOf(Store::Id id, std::initializer_list<Store::Id> family) {
  return std::ranges::count(family, id) > 0;
}

bool HasBoughtAny(bool (*inFamily)(Store::Id)) {
  return std::ranges::any_of(counts, [&](const auto& entry) { return inFamily(entry.first); });
}

}  // namespace

void Store::Register(engine::Registry& types) {
  types.Class<Store>("Store")
      .Property("Instance", [] { return &Instance(); })
      .Property("HasBoughtSomething", &HasBoughtSomething)
      .Property("ShouldNotShowAds", &ShouldNotShowAds)
      .Property("ShouldShowRestorePurchase", &ShouldShowRestorePurchase)
      .Property("PaymentCount", &PaymentCount)
      .Property("PayerTier", &PayerTier)
      .Method("GetBoughtCount", &GetBoughtCount)
      .Method("Purchase", &Store::Purchase);
}

void Store::Initialize() {
  if (instance) return;
  instance.emplace();
  for (const std::string& id : Inventory::Instance().IDs()) {
    // A missing or unreadable number counts as 0, and zero or less is left out of the map.
    const int count =
        engine::TryParse<int>(platform::Current().preferences->GetString(PrefKey(id))).value_or(0);
    if (count > 0) counts[id] = count;
  }
  Logger::Log<Store>("PaymentSum: {0}", PaymentSum());
  PurchaseHandler::HoldUngranted();
}

Store& Store::Instance() { return instance.value(); }

void Store::Purchase(std::string productId) {
  Logger::Log<Store>("Purchasing {0}", productId);
  const Inventory::Product* product = Inventory::Instance().Find(productId);
  // An unknown id ends here before any event is raised, so listeners see neither a start nor a
  // finish.
  if (!product) {
    return Logger::Error<Store>(
        "Cannot purchase {0}. Either product is not found or not available for purchase", productId);
  }

  EventDispatcher& bus = EventDispatcher::Instance();
  SessionSettings::AppPausedByAds = true;
  bus.Dispatch(Pellum::EventType::PurchaseStart, productId);
  try {
    // Only a non-consumable is refused the second time. That still leads to PurchaseFinish below,
    // but without PurchaseSuccess.
    if (product->Type() == Inventory::ProductType::NonConsumable && HasBought(productId)) {
      Logger::Error<Store>("Product {0} already bought", productId);
    } else if (HandlePurchase(productId, false)) {
      Analytics::OnPurchaseValidated(*product);
      bus.Dispatch(Pellum::EventType::PurchaseSuccess, productId);
    }
  } catch (const std::exception& error) {
    Logger::Error<Store>("Error while handling purchase {0}: {1}", productId, error.what());
  }
  // Stands after the try block so that a refused or failed purchase also closes what PurchaseStart
  // opened.
  bus.Dispatch(Pellum::EventType::PurchaseFinish, productId);
}

bool Store::HandlePurchase(const std::string& pid, bool /*restore*/) {
  const Inventory::Product* product = Inventory::Instance().Find(pid);
  if (!product) {
    Logger::Error<Store>("No Product {0}", pid);
    return false;
  }
  try {
    // Comes before the count is written: if it throws, the product is not counted as bought and
    // the player can try again.
    PurchaseHandler::OnPurchased(*product);
  } catch (const std::exception& error) {
    Logger::Error<Store>("Error handling purchase {0} ({1})", pid, error.what());
    return false;
  }
  SetBought(pid, product->Type() == Inventory::ProductType::Consumable);
  // The count has so far only been set in the preferences, so the save point has to follow
  // SetBought.
  SavePoint::Reached();
  return true;
}

// A consumable counts up, from 2 to 3 for instance, while anything else stays at 1 however often
// it is taken.
void Store::SetBought(const std::string& pid, bool consumable) {
  const int count = consumable ? GetBoughtCount(pid) + 1 : 1;
  counts[pid] = count;
  platform::Current().preferences->SetString(PrefKey(pid), std::to_string(count));
}

void Store::RestorePurchases() { Logger::Log<Store>("Restoring purchases ..."); }

const Store::Counts& Store::Purchases() { return counts; }

// The map's transparent comparison lets a string_view be looked up without building a string.
// Asking for an unknown id adds no entry.
int Store::GetBoughtCount(Id pid) {
  const auto found = counts.find(pid);
  return found == counts.end() ? 0 : found->second;
}

bool Store::HasBoughtStarterPack() { return HasBoughtAny(IsStarterPack); }

bool Store::HasBoughtSkinPack() { return HasBoughtAny(IsSkinPack); }

bool Store::HasBoughtSpecialOffer() { return HasBoughtAny(IsSpecialOffer); }

// Ads stop when the split test has no interstitials or when anything outside SmallIaps was bought.
// Three purchases of "gem_pack_1" keep them; one "starter_pack" ends them.
bool Store::ShouldNotShowAds() {
  return !SplittestController::Instance().HasInterstitial() ||
         HasBoughtAny([](Id id) { return std::ranges::count(SmallIaps, id) == 0; });
}

int Store::PaymentCount() {
  int total = 0;
  for (const auto& [id, count] : counts) total += count;
  return total;
}

float Store::PaymentSum() {
  float sum = 0;
  for (const auto& [id, count] : counts)
    sum += Inventory::Instance().Find(id)->Price() * static_cast<float>(count);
  return sum;
}

// Gives 0 without purchases, 1 for a sum below 4.99 and 2 from there on. A sum of 3 is tier 1, a
// sum of 10 tier 2.
int Store::PayerTier() {
  if (PaymentCount() == 0) return 0;
  return PaymentSum() < 4.99f ? 1 : 2;
}

// Offers the pack one above the player's tier: tier 0 gives "levelup_tier_1" and
// "levelup_tier_1_regular". Tiers end at 2, so the ids end at 3, and IsLevelUpPack must list each
// id built here.
Store::LevelUpIds Store::GetLevelUpIds() {
  const std::string id = "levelup_tier_" + std::to_string(PayerTier() + 1);
  return {PayerTier(), id, id + "_regular"};
}

// Matches whole ids, not prefixes, so a new pack must be added to its list. The little starter
// packs are a family of their own and do not count here.
bool Store::IsStarterPack(Id pid) {
  return IsOneOf(
      pid, {"starter_pack", "starter_pack_1", "starter_pack_2", "starter_pack_3", "starter_pack_minimum",
            "starter_pack_average", "starter_pack_huge", "starter_pack_final", "starter_pack_city2"});
}

bool Store::IsLittleStarterPack(Id pid) {
  return IsOneOf(pid, {"starter_pack_little_city1", "starter_pack_little_city2"});
}

bool Store::IsLevelUpPack(Id pid) {
  return IsOneOf(pid, {"levelup_tier_1", "levelup_tier_2", "levelup_tier_3", "levelup_tier_1_regular",
                       "levelup_tier_2_regular", "levelup_tier_3_regular"});
}

bool Store::IsSkinPack(Id pid) { return IsOneOf(pid, {"skins_pack", "skins_pack_regular"}); }

bool Store::IsChristmasPack(Id pid) { return pid == "christmas_pack"; }

bool Store::IsSpecialOffer(Id pid) {
  return IsOneOf(pid, {"true_no_ads", "true_no_ads_2", "true_no_ads_regular", "true_no_ads_2_regular"});
}
