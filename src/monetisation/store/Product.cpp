/*
 * Answers questions about one shop product: its store ids, its bonuses, the texts the shop shows
 * for it and the formula parameters it contributes. The bonus list is the source for nearly all of
 * it: a lookup finds the first bonus of a type, Amount reads its number, and Whole and Node turn
 * that number into an integer or a Parameter. Register exposes the fields and getters by name to
 * the reflection registry. Parameters are made on first use and kept in the product, while the
 * texts are built afresh on each call.
 */
#include <algorithm>
#include <cmath>

#include "core/config/Keys.h"
#include "core/localisation/T.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/CityData.h"
#include "economy/formulas/Parameter.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"
#include "monetisation/store/Inventory.h"
#include "monetisation/store/Store.h"

namespace {

using engine::Format;
using Product = Inventory::Product;

constexpr const char* GooglePlay = "GooglePlay";
constexpr const char* AppleAppStore = "AppleAppStore";

// Empty when the store has no entry. The check comes first because at() throws on a missing key.
std::optional<std::string> IdIn(const Product::StoreIds& ids, const char* store) {
  return ids.contains(store) ? std::optional(ids.at(store)) : std::nullopt;
}

}  // namespace

void Product::Register(engine::Registry& types) {
  auto product = types.Class<Product>("Inventory.Product");
  product.Field("id", &Product::id)
      .Field("icon", &Product::icon)
      .Field("description", &Product::description)
      .Field("productType", &Product::productType)
      .Field("subscriptionPeriod", &Product::subscriptionPeriod)
      .Field("price", &Product::price)
      .Field("userData", &Product::userData)
      .Field("skuGroup", &Product::skuGroup)
      .Field("storeIdOverrides", &Product::storeIdOverrides)
      .Field("bonuses", &Product::bonuses)
      .Property("ID", &Product::ID)
      .Property("Price", &Product::Price)
      .Property("City", &Product::City)
      .Property("GemBonus", &Product::GemBonus)
      .Property("GoldBonus", &Product::GoldBonus)
      .Property("CandyBonus", &Product::CandyBonus)
      .Property("TicketBonus", &Product::TicketBonus)
      .Property("TimeTravelBonus", &Product::TimeTravelBonus)
      .Property("TimeTravelExtended", &Product::TimeTravelExtended)
      .Property("RvExtended", &Product::RvExtended)
      .Property("OfflineDurationHours", &Product::OfflineDurationHours)
      .Property("PowerRewardMultiplier", &Product::PowerRewardMultiplier)
      .Property("SpeedRewardMultiplier", &Product::SpeedRewardMultiplier)
      .Property("BulbPowerMultiplier", &Product::BulbPowerMultiplier)
      .Property("IncomeMultiplier", &Product::IncomeMultiplier)
      .Property("HasIncomeMultiplier", &Product::HasIncomeMultiplier)
      .Property("HasTimeTravel", &Product::HasTimeTravel)
      .Property("HasOfflineDurationBonus", &Product::HasOfflineDurationBonus)
      .Property("ShouldScaleBoostItem", &Product::ShouldScaleBoostItem)
      .Property("ShouldShowNoAdLabel", &Product::ShouldShowNoAdLabel)
      .Property("LocalizedPrice", &Product::LocalizedPrice)
      .Property("LocalizedDescription", &Product::LocalizedDescription)
      .Property("LocalizedPriceString", &Product::LocalizedPriceString)
      .Property("LocalizedRegularPriceString", &Product::LocalizedRegularPriceString)
      .Property("TimeTravelString", &Product::TimeTravelString)
      .Property("TimeTravelExtendedString", &Product::TimeTravelExtendedString)
      .Property("OfflineDurationHoursString", &Product::OfflineDurationHoursString)
      .Property("PowerRewardMultiplierString", &Product::PowerRewardMultiplierString)
      .Property("SpeedRewardMultiplierString", &Product::SpeedRewardMultiplierString)
      .Property("BulbPowerMultiplierString", &Product::BulbPowerMultiplierString)
      .Property("BulbPowerMultiplierStringFull", &Product::BulbPowerMultiplierStringFull);
  // One bonus extends every kind of video boost.
  for (const char* boost : {"Rv", "SpeedRV", "PowerRV", "GoldBoostRV", "CostReducerRV"}) {
    // "Rv" registers "RvExtendedString" and "SpeedRV" registers "SpeedRVExtendedString", all bound
    // to the same getter. A name must match the registered text exactly, capitals included.
    product.Property(Format("{0}ExtendedString", boost), &Product::RvExtendedString);
  }
}

// The list starts with one default bonus, not empty, so code that fills in a new product can write
// to the first element.
Inventory::Product::Product(std::string id, ProductType type, StoreIds storeIds)
    : id(std::move(id)), productType(type), storeIdOverrides(std::move(storeIds)), bonuses(1) {}

// Null when userData is unset or holds something other than a CityData, so callers must check the
// result.
CityData* Product::City() const { return dynamic_cast<CityData*>(userData.Get()); }

std::optional<std::string> Product::GooglePlayID() const { return IdIn(storeIdOverrides, GooglePlay); }

std::optional<std::string> Product::AppStoreID() const { return IdIn(storeIdOverrides, AppleAppStore); }

// Adds a default entry for each store that lacks one and leaves existing ids untouched. Afterwards
// GooglePlayID and AppStoreID return a value even for a store that had no entry before.
void Product::EnsureStoreIds() {
  for (const char* store : {AppleAppStore, GooglePlay}) storeIdOverrides.try_emplace(store);
}

// Filters a copy, so the bonuses keep their order and the caller may change the result without
// touching the product.
std::vector<Inventory::Bonus> Product::BonusesByType(BonusType type) const {
  std::vector<Bonus> found = bonuses;
  std::erase_if(found, [type](const Bonus& bonus) { return bonus.type != type; });
  return found;
}

// Gives the first match, or null. The pointer leads into the product's own list, so it must not be
// kept across a change to that list.
const Inventory::Bonus* Product::BonusByType(BonusType type) const {
  const auto found = std::ranges::find(bonuses, type, &Bonus::type);
  return found == bonuses.end() ? nullptr : &*found;
}

// Compares sorted copies, so the order of different types does not matter. The stable sort keeps
// bonuses of one type in their listed order, and that order does count: amounts 5 and 10 of one
// type do not equal 10 and 5.
bool Product::BonusesEqual(const Product& other) const {
  const auto sorted = [](std::vector<Bonus> list) {
    std::ranges::stable_sort(list, {}, &Bonus::type);
    return list;
  };
  return std::ranges::equal(sorted(bonuses), sorted(other.bonuses), &Bonus::Equals);
}

// Reads the first bonus of the type and does not add up duplicates: amounts 5 and 10 give 5. A
// type the product lacks gives 0.
float Product::Amount(BonusType type) const { return HasBonus(type) ? BonusByType(type)->amount : 0; }

int Product::Whole(BonusType type, float unit) const {
  return static_cast<int>(std::lrint(Amount(type) / unit));
}

bool Product::ShouldScaleBoostItem() const {
  return HasOfflineDurationBonus() && TimeTravelExtended() > 0 && TimeTravelBonus() > 0;
}

// The label makes sense only while ads can still appear and for a product that would end them.
// Those in SmallIaps leave the ads on, so they never get it.
bool Product::ShouldShowNoAdLabel() const {
  return !Store::ShouldNotShowAds() && std::ranges::count(Store::SmallIaps, id) == 0;
}

// Null without such a bonus. Otherwise the product owns the Parameter, and later calls return the
// same one, so formulas can hold on to it. Name and value are fixed by the first call: a later
// change of the amount, or another suffix or factor for the same type, has no effect. Each type
// therefore needs a single caller.
Parameter* Product::Node(BonusType type, const char* suffix, float factor) const {
  if (!HasBonus(type)) return nullptr;
  auto& node = nodes[type];
  if (!node) node = std::make_shared<Parameter>(id + ' ' + suffix, Amount(type) * factor);
  return node.get();
}

Parameter* Product::RvDurationBonus() const {
  // The factor scales the amount before it is stored: 5 becomes 300.
  return Node(BonusType::ExtendRVDuration, "Extend RV Duration", 60);
}

Parameter* Product::RvTimeTravelDurationBonus() const {
  return Node(BonusType::ExtendTimeTravelRV, "Extend Time Travel Duration", 60);
}

Parameter* Product::IncomeMultiplier() const {
  return Node(BonusType::IncomeMultiplier, "Income Multiplier");
}

Parameter* Product::PowerMultiplier() const {
  return Node(BonusType::BulbPowerMultiplier, "Power Multiplier");
}

Parameter* Product::RvPowerMultiplierBonus() const {
  return Node(BonusType::PowerRewardMultiplier, "RV Power Multiplier");
}

Parameter* Product::RvSpeedMultiplierBonus() const {
  return Node(BonusType::SpeedRewardMultiplier, "RV Speed Multiplier");
}

Parameter* Product::OfflineDuration() const { return Node(BonusType::OfflineDuration, "Offline Duration"); }

Parameter* Product::TrueNoAds() const { return Node(BonusType::TrueNoAds, "True No Ads"); }

// Anything but a subscription shows the amount alone. A subscription adds a slash and the period,
// with the count left out when it is below 2: a price of 5 gives "$5/" and the unit's name for one
// period, "$5/3 " and the unit's name for three. The unit is the enum's own name, neither
// translated nor put in the plural.
std::string Product::LocalizedPriceString() const {
  std::string amount = Format("${0}", price);
  if (productType != ProductType::Subscription) return amount;
  const int count = subscriptionPeriod.period;
  return Format("{0}/{1}{2}", amount, count >= 2 ? Format("{0} ", count) : "",
                engine::EnumName(subscriptionPeriod.periodUnit));
}

std::string Product::LocalizedRegularPriceString() const {
  return T::_(Keys::Shop_Regular_Price) + ' ' + LocalizedPriceString();
}

std::string Product::TimeTravelString() const { return TimeUtils::FormatTimeSpanInShop(TimeTravelBonus()); }

std::string Product::TimeTravelExtendedString() const {
  return Format("+{0}{1}", TimeTravelExtended(), T::_(Keys::Time_Minute));
}

std::string Product::RvExtendedString() const {
  return Format("+{0}{1}", RvExtended(), T::_(Keys::Time_Minute));
}

std::string Product::OfflineDurationHoursString() const {
  // Here the translation is itself the format and decides where the number goes, unlike the minute
  // texts above, which append a translated unit to it.
  return Format(T::_(Keys::Time_0_Hours), OfflineDurationHours());
}

std::string Product::PowerRewardMultiplierString() const { return Format("x{0}", PowerRewardMultiplier()); }

std::string Product::SpeedRewardMultiplierString() const { return Format("x{0}", SpeedRewardMultiplier()); }

std::string Product::BulbPowerMultiplierString() const { return Format("x{0}", BulbPowerMultiplier()); }

std::string Product::BulbPowerMultiplierStringFull() const {
  return Format(T::_(Keys::Shop_Power_x_0), BulbPowerMultiplier());
}
