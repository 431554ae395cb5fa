#pragma once

#include "economy/cities/CitySelectors.h"
#include "monetisation/packs/AbstractIAPPack.h"

/// A pack whose sale starts once enough of its city's buildings are lit.
class IAPPackLitHouse : public AbstractIAPPack {
public:
  static void Register(engine::Registry& types);

  bool CanActivate() const override;

protected:
  void AddUnlockListener() override;
  void RemoveUnlockListener() override;
  virtual void CheckForUnlockRequirement(Pellum::EventType event, const engine::Value& building);

  int houseRequired = 0;
};

/// The offer to remove the ads, in both cities. Outside its sale it sells the regular product.
class IAPPackSpecialOffer final : public IAPPackLitHouse {
public:
  static void Register(engine::Registry& types);

  std::string ProductId() const override;
  std::string ProductIdRegular() const override;
  std::string PrefsKey() const override { return "true_no_ads"; }
  bool CompareID(std::string_view id) const override;
  bool HasBought() const override;
  bool CanActivate() const override;

private:
  void CheckForUnlockRequirement(Pellum::EventType event, const engine::Value& building) override;

  // Where the sale waits for the third day, lighting one of these shows the offer before then.
  BuildingSelector a10;
  BuildingSelector b1;
};
