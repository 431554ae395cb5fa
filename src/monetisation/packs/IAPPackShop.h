#pragma once

#include <vector>

#include "core/binding/IDataProvider.h"
#include "core/events/EventType.h"
#include "engine/scene/Component.h"
#include "monetisation/store/Inventory.h"

class IAPPackUI;

/// The shop's shelf of packs: of the views below it, it shows those whose pack is on offer.
class IAPPackShop final : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void UpdateList();

private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPurchaseSuccess(Pellum::EventType event, const engine::Value& id);

  std::vector<engine::Handle<IAPPackUI>> views;
};

/// Offers the product that removes the ads.
class TrueNoAdsProduct final : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  const engine::Type* GetDataType() const override;
  engine::Value GetData() override { return Product(); }

  const Inventory::Product* Product();
  void OpenSpecialOffer() const;
  void Purchase();

private:
  const Inventory::Product* product = nullptr;
};
