/*
 * Registers the catalogue's types with the engine, loads the catalogue as a shared asset, finds
 * products by id and checks the data. OnLoaded holds each product to a set of rules and throws at
 * the first one broken, while VerifyBonuses only logs pairs of packs that do not match. Both rely
 * on Find.
 */
#include "monetisation/store/Inventory.h"

#include <algorithm>
#include <stdexcept>

#include "core/logging/Logger.h"
#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "monetisation/store/Store.h"

void Inventory::Register(engine::Registry& types) {
  types.Enum<ProductType>("Inventory.ProductType", {"Consumable", "NonConsumable", "Subscription"});
  types.Enum<BonusType>(
      "Inventory.BonusType",
      {"Gold", "Gem", "Powerup", "Blade", "RemoveAds", "IncomeMultiplier", "Subscription", "TimeTravel",
       "ExtendTimeTravelRV", "PowerRewardMultiplier", "SpeedRewardMultiplier", "BulbPowerMultiplier",
       "ExtendRVDuration", "OfflineDuration", "TrueNoAds", "Candies", "Ticket"});
  types.Enum<SubscriptionPeriod::Unit>("Inventory.SubscriptionPeriod.Unit", {"day", "week", "month", "year"});
  types.Class<Bonus>("Inventory.Bonus")
      .Field("type", &Bonus::type)
      .Field("amount", &Bonus::amount)
      .Field("data", &Bonus::data);
  types.Class<SubscriptionPeriod>("Inventory.SubscriptionPeriod")
      .Field("freeTrial", &SubscriptionPeriod::freeTrial)
      .Field("freeTrialUnit", &SubscriptionPeriod::freeTrialUnit)
      .Field("period", &SubscriptionPeriod::period)
      .Field("periodUnit", &SubscriptionPeriod::periodUnit);
  Product::Register(types);
  types.Class<Inventory, engine::Asset>("Inventory")
      .Field("idPrefix", &Inventory::idPrefix)
      .Field("products", &Inventory::products)
      .Property("Instance", &Instance)
      .Method("Find", &Inventory::Find);
}

Inventory& Inventory::Instance() {
  // A static local, so the asset is loaded on the first call and later calls return the same
  // object.
  static Inventory& inventory = engine::Assets::Load<Inventory>("Inventory");
  return inventory;
}

bool Inventory::BonusWithData(BonusType type) {
  // These types are told apart by their data asset, so Equals compares that and leaves the amount
  // out.
  return type == BonusType::Powerup || type == BonusType::Blade || type == BonusType::Subscription;
}

bool Inventory::Bonus::Equals(const Bonus& other) const {
  if (type != other.type) return false;
  if (BonusWithData(type)) return data == other.data;
  // Two RemoveAds bonuses match whatever their amounts. The other types allow a small difference,
  // so 1.5 matches 1.505 but not 1.52.
  return type == BonusType::RemoveAds || std::abs(amount - other.amount) <= 0.01f;
}

std::vector<std::string> Inventory::IDs() const {
  std::vector<std::string> ids;
  ids.reserve(products.size());
  for (const Product& product : products) ids.push_back(product.id);
  return ids;
}

const Inventory::Product* Inventory::Find(std::string_view id) const {
  // A linear search in list order, so the first product with the id wins. OnLoaded builds its
  // check for duplicates on this.
  const auto found = std::ranges::find(products, id, &Product::id);
  return found == products.end() ? nullptr : &*found;
}

void Inventory::VerifyBonuses() const {
  constexpr std::pair<const char*, const char*> Twins[] = {
      {"starter_pack_1", "starter_pack_2"},         {"starter_pack_2", "starter_pack_3"},
      {"starter_pack_1", "starter_pack_3"},         {"booster_pack_1", "booster_pack_1_regular"},
      {"booster_pack_2", "booster_pack_2_regular"}, {"booster_pack_3", "booster_pack_3_regular"},
  };
  for (const auto& [a, b] : Twins) {
    // A missing product is logged like a mismatch. The null checks come first, so BonusesEqual
    // runs only with both products present.
    if (!Find(a) || !Find(b) || !Find(a)->BonusesEqual(*Find(b))) {
      Logger::Error<Inventory>("VerifyBonuses: {0} and {1} not same bonuses", a, b);
    }
  }
}

void Inventory::OnLoaded() {
  for (const Product& product : products) {
    const auto require = [&](bool holds, const char* rule) {
      // The rule text finishes the sentence begun here, so each rule is worded to follow the
      // product's name.
      if (!holds) throw std::invalid_argument("the product \"" + product.id + "\" " + rule);
    };
    // Find returns the first match, so a later duplicate has a different address and fails. If the
    // products at positions 0 and 4 share an id, the one at 4 is refused.
    require(!product.id.empty() && Find(product.id) == &product, "needs an id of its own");
    if (Store::IsStarterPack(product.id))
      require(product.City() && product.HasTimeTravel(), "needs a city in userData, and a TimeTravel bonus");
    if (Store::IsSpecialOffer(product.id)) require(!product.userData, "must have no city in userData");
    if (Store::IsLevelUpPack(product.id))
      require(product.Type() == ProductType::Consumable, "must have the productType Consumable");
    if (product.HasOfflineDurationBonus()) {
      // The bonus replaces the city's duration, so with two the last one loaded would win.
      const auto disagrees = [&](const Product& other) {
        // Another product clashes if it has the same city or none. With 7200 for city A and 10800
        // for no city, the clash shows when the product of city A is checked, not the other way
        // round; the outer loop visits both, so one side is enough. A product compared with itself
        // is equal and passes.
        return other.HasOfflineDurationBonus() && (other.City() == product.City() || !other.City()) &&
               !other.BonusByType(BonusType::OfflineDuration)
                    ->Equals(*product.BonusByType(BonusType::OfflineDuration));
      };
      require(std::ranges::none_of(products, disagrees),
              "has an OfflineDuration that differs from another of its city");
    }
  }
}
