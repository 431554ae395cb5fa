/*
 * Presents one skin and carries out its purchase. Setup ties the item to a skin and passes that
 * skin's changes on to the bound views. ClickUnlock either sends the player to the shop or
 * unlocks, puts on, pays for and reports the skin, in that order.
 */
#include "ui/skins/UISkinItemView.h"

#include "analytics/hub/Analytics.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "economy/skins/SkinManager.h"
#include "engine/reflection/Registry.h"
#include "ui/popups/GamePopupController.h"

namespace {

/// After the price has been paid.
void ReportPurchase(const BulbSkinData& skin) {
  using Placements = Analytics::HardPlacements;
  const SecuredDouble price = skin.CostValue();
  Analytics::OnSkinBought(skin);
  // The price has already left the balance, so adding it back gives the balance before the
  // purchase: 30 left after paying 20 is reported as 50.
  if (skin.IsGem()) Analytics::OnSpentHard(Placements::Skin, price, Pellum::Settings::Diamond() + price);
  if (skin.IsCandies())
    Analytics::OnSpentHard(Placements::SkinCandies, price, Pellum::Settings::Candies() + price);
}

}  // namespace

void UISkinItemView::Register(engine::Registry& types) {
  types.Class<UISkinItemView, engine::Component>("UISkinItemView")
      .Field("colorCurrent", &UISkinItemView::colorCurrent)
      .Field("colorUnlocked", &UISkinItemView::colorUnlocked)
      .Property("Skin", &UISkinItemView::Skin)
      .Property("CurrentColor", &UISkinItemView::CurrentColor)
      .Property("AvailableState", &UISkinItemView::AvailableState)
      .Property("Available", &UISkinItemView::Available)
      .Method("ClickUnlock", &UISkinItemView::ClickUnlock)
      .Method("SelectThisSkin", &UISkinItemView::SelectThisSkin);
}

void UISkinItemView::Setup(BulbSkinData& value) {
  // Items are reused for other skins, so the old one must be let go first, or its changes would
  // still refresh this item.
  Setdown();
  skin = &value;
  Owner().SetName(skin->id);
  skin->OnChanged.Subscribe(this, [this] { RaiseChanged(); });
  RaiseChanged();
}

void UISkinItemView::Setdown() {
  // The skin stays set, so Skin and the colour can still be read afterwards.
  if (skin) skin->OnChanged.Unsubscribe(this);
}

engine::Color UISkinItemView::CurrentColor() const {
  return skin && skin->IsCurrent() ? colorCurrent : colorUnlocked;
}

bool UISkinItemView::AvailableState() const { return skin && skin->Available() && !skin->Unlocked(); }

bool UISkinItemView::Available() const { return AvailableState() && skin->HaveEnoughMoney(); }

void UISkinItemView::ClickUnlock() {
  // Covers an item without a skin as well as one that is locked or already owned, so `skin` can be
  // used freely below.
  if (!AvailableState()) return;
  // Sent before the money is checked, so listeners also hear of clicks that end in the shop.
  EventDispatcher::Instance().Dispatch(Pellum::EventType::SkinBuyBtnClicked);
  if (!skin->HaveEnoughMoney()) {
    return GamePopupController::Instance()->ShowShopPopup(skin->IsCandies() ? "#Candies-Offers" : "");
  }
  // Whoever hears of the unlocking may give this item another skin.
  BulbSkinData& bought = *skin;
  bought.Unlock();
  SkinManager::Instance().ActivateSkin(bought);
  // Has to come before ReportPurchase, which works out the earlier balance from what is left.
  bought.SpendMoney();
  ReportPurchase(bought);
}

void UISkinItemView::SelectThisSkin() { SkinManager::Instance().ActivateSkin(*skin); }
