/*
 * Describes the product catalogue and what each product grants. A Product carries a list of Bonus
 * entries, and its getters read them by type as whole numbers, as floats or, through the IProduct
 * interface, as Parameter objects. Inventory owns the products, reaches them by id, and has a load
 * hook that rejects inconsistent data.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/cities/IProduct.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Handle.h"

namespace engine {
class Sprite;
}

/// The catalogue of everything that the shop and the offer packs can grant.
class Inventory : public engine::Asset {
public:
  // A level-up pack has to be Consumable, or OnLoaded refuses the catalogue.
  enum class ProductType { Consumable, NonConsumable, Subscription };
  // Inventory::Register lists the names of these types in the same order and without values, so a
  // new type needs its name at the same place there.
  enum class BonusType {
    Gold,
    Gem,
    Powerup,
    Blade,
    RemoveAds,
    IncomeMultiplier,
    Subscription,
    TimeTravel,          ///< Seconds.
    ExtendTimeTravelRV,  ///< Minutes.
    PowerRewardMultiplier,
    SpeedRewardMultiplier,
    BulbPowerMultiplier,
    ExtendRVDuration,  ///< Minutes.
    OfflineDuration,   ///< Seconds.
    TrueNoAds,
    Candies,
    Ticket
  };

  // The type decides which field matters: data for Powerup, Blade and Subscription, and amount for
  // the types that carry a number, in the unit noted beside the type.
  struct Bonus {
    BonusType type = BonusType::Gold;
    float amount = 0;
    engine::Handle<engine::Asset> data;

    // Not a comparison of all fields: it looks at the type first, then at either the data or the
    // amount, and for RemoveAds at neither.
    bool Equals(const Bonus& other) const;
  };

  // Each count is read together with its own unit, so a freeTrial of 3 with the unit Week is three
  // weeks, whatever periodUnit says.
  struct SubscriptionPeriod {
    enum class Unit { Day, Week, Month, Year };

    int freeTrial = 0;
    Unit freeTrialUnit = Unit::Day;
    int period = 0;
    Unit periodUnit = Unit::Day;
  };

  /// Whole amounts round half to even. Only the first bonus of a kind counts; a missing one reads as 0.
  class Product final : public IProduct {
  public:
    using StoreIds = std::map<std::string, std::string>;

    static void Register(engine::Registry& types);

    Product() = default;
    Product(std::string id, ProductType type, StoreIds storeIds);

    const std::string& ID() const override { return id; }
    ProductType Type() const { return productType; }
    /// In US dollars: shown, and weighed for the payer tier, but never charged.
    float Price() const { return price; }
    const SubscriptionPeriod& Subscription() const { return subscriptionPeriod; }
    const std::string& SkuGroup() const { return skuGroup; }
    // Can be null. OnLoaded relies on that to tell a product tied to a city from one that is not.
    CityData* City() const override;
    std::string ToString() const { return id; }

    // Follows the Google Play id alone; the App Store id has to be asked for by its own method.
    std::optional<std::string> StoreSpecificID() const { return GooglePlayID(); }
    std::optional<std::string> GooglePlayID() const;
    std::optional<std::string> AppStoreID() const;
    void EnsureStoreIds();

    std::vector<Bonus> BonusesByType(BonusType type) const;
    // Null when the product has no bonus of the type, so test it or call HasBonus before using the
    // result.
    const Bonus* BonusByType(BonusType type) const;
    bool HasBonus(BonusType type) const { return BonusByType(type) != nullptr; }
    bool BonusesEqual(const Product& other) const;

    int GemBonus() const { return Whole(BonusType::Gem); }
    int GoldBonus() const { return Whole(BonusType::Gold); }
    int CandyBonus() const { return Whole(BonusType::Candies); }
    int TicketBonus() const { return Whole(BonusType::Ticket); }
    int PowerUpBonusCount() const { return Whole(BonusType::Powerup); }
    int TimeTravelBonus() const override { return Whole(BonusType::TimeTravel); }
    // In minutes, while TimeTravelBonus is in seconds, so the two cannot be added without
    // converting one.
    int TimeTravelExtended() const { return Whole(BonusType::ExtendTimeTravelRV); }
    int RvExtended() const { return Whole(BonusType::ExtendRVDuration); }
    // The amount is stored in seconds, and the unit of 3600 turns it into hours: 7200 gives 2, and
    // 9000, which is 2.5 hours, rounds to the even 2.
    int OfflineDurationHours() const { return Whole(BonusType::OfflineDuration, 3600); }
    float PowerRewardMultiplier() const { return Amount(BonusType::PowerRewardMultiplier); }
    float SpeedRewardMultiplier() const { return Amount(BonusType::SpeedRewardMultiplier); }
    float BulbPowerMultiplier() const { return Amount(BonusType::BulbPowerMultiplier); }
    bool HasIncomeMultiplier() const { return HasBonus(BonusType::IncomeMultiplier); }
    bool HasTimeTravel() const { return HasBonus(BonusType::TimeTravel); }
    bool HasOfflineDurationBonus() const { return HasBonus(BonusType::OfflineDuration); }
    bool ShouldScaleBoostItem() const;
    bool ShouldShowNoAdLabel() const;

    Parameter* RvDurationBonus() const override;
    Parameter* RvTimeTravelDurationBonus() const override;
    Parameter* IncomeMultiplier() const override;
    Parameter* PowerMultiplier() const override;
    Parameter* RvPowerMultiplierBonus() const override;
    Parameter* RvSpeedMultiplierBonus() const override;
    Parameter* OfflineDuration() const override;
    Parameter* TrueNoAds() const override;

    // What the shop shows

    float LocalizedPrice() const { return price; }
    // Returns the description field exactly as stored.
    const std::string& LocalizedDescription() const { return description; }
    std::string LocalizedPriceString() const;
    std::string LocalizedRegularPriceString() const;
    std::string TimeTravelString() const;
    std::string TimeTravelExtendedString() const;
    std::string RvExtendedString() const;
    std::string OfflineDurationHoursString() const;
    std::string PowerRewardMultiplierString() const;
    std::string SpeedRewardMultiplierString() const;
    std::string BulbPowerMultiplierString() const;
    std::string BulbPowerMultiplierStringFull() const;

    // The key that Find searches by. OnLoaded demands that it is not empty and that no earlier
    // product has it.
    std::string id;
    engine::Handle<engine::Sprite> icon;
    std::string description;
    ProductType productType = ProductType::Consumable;
    SubscriptionPeriod subscriptionPeriod;
    float price = 0;
    // Where OnLoaded expects the product's city to come from: a starter pack needs one here, and a
    // special offer must leave this unset.
    engine::Handle<engine::Asset> userData;
    std::string skuGroup;
    StoreIds storeIdOverrides;
    std::vector<Bonus> bonuses;

  private:
    float Amount(BonusType type) const;
    int Whole(BonusType type, float unit = 1) const;
    Parameter* Node(BonusType type, const char* suffix, float factor = 1) const;

    // Mutable, so that const getters can store parameters here. Copying a Product copies the
    // shared pointers, so both copies then refer to the same Parameter objects.
    mutable std::map<BonusType, std::shared_ptr<Parameter>> nodes;
  };

  static void Register(engine::Registry& types);
  static Inventory& Instance();
  static bool BonusWithData(BonusType type);

  const std::vector<Product>& Products() const { return products; }
  std::vector<std::string> IDs() const;
  /// None when there is no such product.
  const Product* Find(std::string_view id) const;
  // Matches the exact id only, so a catalogue with just starter_pack_1 gives null here.
  const Product* StarterPack() const { return Find("starter_pack"); }
  /// Logs the products that should grant the same and do not.
  void VerifyBonuses() const;

  std::string idPrefix = "Brenth.";
  // Held by value, so adding or removing a product can move the others and leave pointers from
  // Find dangling, including the one a ProductButton keeps.
  std::vector<Product> products;

private:
  // Its rules compare products with one another, so the whole list has to be in place when it
  // runs.
  void OnLoaded() override;
};
