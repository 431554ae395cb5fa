#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"
#include "monetisation/store/Inventory.h"

class ProductButton;
class TopUIEffect;

/// A component that hears of every product taken while it is enabled.
class PurchaseWatcher : public engine::Component {
public:
  /// Registers every widget of this file.
  static void Register(engine::Registry& types);

private:
  /// The id is empty when the event carried none.
  virtual void OnPurchaseSuccess(const std::string& productId) = 0;

  void OnEnable() override;
  void OnDisable() override;
};

/// Hands each taken product to its callbacks.
class PurchaseListener final : public PurchaseWatcher {
public:
  using PurchaseEvent = engine::Callbacks<const Inventory::Product*>;

  PurchaseEvent onPurchased;  ///< With none for an unknown id.

private:
  void OnPurchaseSuccess(const std::string& productId) override;
};

/// Answers its own button's product with a burst of currency.
class BuyCurrencyButton : public PurchaseWatcher {
public:
  engine::Handle<ProductButton> button;

private:
  virtual void Burst(TopUIEffect& effects) const = 0;
  void OnPurchaseSuccess(const std::string& productId) override;
};

class BuyGemButton final : public BuyCurrencyButton {
  void Burst(TopUIEffect& effects) const override;
};

class BuyCandyButton final : public BuyCurrencyButton {
  void Burst(TopUIEffect& effects) const override;
};

/// The button that asks the store for earlier purchases, which this store has no need of.
class RestorePurchaseButton final : public PurchaseWatcher, public DataProvider {
public:
  bool Available() const;
  void Restore() const;

private:
  void OnPurchaseSuccess(const std::string&) override { RaiseChanged(); }
};

/// Shows its target while the store is at work.
class PurchaseIndicator final : public engine::Component {
public:
  engine::Handle<engine::SceneObject> target;

private:
  void OnEnable() override;
  void OnDisable() override;
};
