/*
 * Connects purchase events to small shop widgets. PurchaseWatcher listens for successful purchases
 * while it is enabled and passes the product id to a virtual handler, in which its subclasses
 * raise callbacks, play a burst of currency or refresh their bindings. PurchaseIndicator stands
 * apart from that family: it listens for the start and finish of purchases and restores, and
 * switches its target on and off.
 */
#include "monetisation/shop/PurchaseWidgets.h"

#include "core/events/EventDispatcher.h"
#include "engine/reflection/Registry.h"
#include "monetisation/shop/ProductButton.h"
#include "monetisation/store/Store.h"
#include "ui/rewards/TopUIEffect.h"

using Pellum::EventType;

void PurchaseWatcher::Register(engine::Registry& types) {
  // Parents are registered before the classes that name them, so PurchaseWatcher leads and
  // BuyCurrencyButton precedes its gem and candy versions.
  types.Class<PurchaseWatcher, engine::Component>("PurchaseWatcher");
  types.Class<PurchaseListener, PurchaseWatcher>("PurchaseListener")
      .Field("onPurchased", &PurchaseListener::onPurchased);
  types.Class<BuyCurrencyButton, PurchaseWatcher>("BuyCurrencyButton")
      .Field("button", &BuyCurrencyButton::button);
  types.Class<BuyGemButton, BuyCurrencyButton>("BuyGemButton");
  types.Class<BuyCandyButton, BuyCurrencyButton>("BuyCandyButton");
  types.Class<RestorePurchaseButton, PurchaseWatcher>("RestorePurchaseButton")
      .Property("Available", &RestorePurchaseButton::Available)
      .Method("Restore", &RestorePurchaseButton::Restore);
  types.Class<PurchaseIndicator, engine::Component>("PurchaseIndicator")
      .Field("target", &PurchaseIndicator::target);
}

void PurchaseWatcher::OnEnable() {
  EventDispatcher::Instance().AddListener(EventType::PurchaseSuccess, this,
                                          [this](EventType, const engine::Value& id) {
                                            const auto* text = id.Get<std::string>();
                                            OnPurchaseSuccess(text ? *text : "");
                                          });
}

// Removal goes by owner, the same pointer that was given to AddListener. The listener captures
// this, so it must not outlast the widget.
void PurchaseWatcher::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void PurchaseListener::OnPurchaseSuccess(const std::string& productId) {
  onPurchased.Raise(Inventory::Instance().Find(productId));
}

void BuyCurrencyButton::OnPurchaseSuccess(const std::string& productId) {
  auto* effects = TopUIEffect::Instance();
  // A success event reaches each enabled button, whichever product was bought. Comparing the ids
  // keeps the burst to the button that sells it, while the refresh below runs for the others too.
  if (effects && productId == button->ProductId()) Burst(*effects);
  button->UpdateView();
}

void BuyGemButton::Burst(TopUIEffect& effects) const { effects.SpawnIAPDiamondEffect(Owner().Position()); }

void BuyCandyButton::Burst(TopUIEffect& effects) const { effects.SpawnCandiesEffect(Owner().Position()); }

// Bound as a property; the change raised in OnPurchaseSuccess tells the bindings to read it again.
bool RestorePurchaseButton::Available() const { return Store::ShouldShowRestorePurchase(); }

void RestorePurchaseButton::Restore() const { Store::Instance().RestorePurchases(); }

void PurchaseIndicator::OnEnable() {
  // Starts hidden on each enable, because a finish event that came while the component was
  // disabled was not heard and could not hide the target.
  target->SetActive(false);
  EventDispatcher& bus = EventDispatcher::Instance();
  for (const auto start : {EventType::PurchaseStart, EventType::IapRestoreStart}) {
    bus.AddListener(start, this, [this] { target->SetActive(true); });
  }
  for (const auto finish : {EventType::PurchaseFinish, EventType::IapRestoreFinish}) {
    bus.AddListener(finish, this, [this] { target->SetActive(false); });
  }
}

// Drops all four listeners in one call, since each was added with this as its owner.
void PurchaseIndicator::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }
