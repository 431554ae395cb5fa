/*
 * Keeps a button in step with the manager's top pack and turns requests for a pack into popups.
 * OnCreate subscribes to the manager, reads the current top pack at once and may open a first
 * popup. When the top pack changes, the pack-level subscriptions move to the new pack and the
 * bindings are refreshed. Clicks, manager requests and the first popup share ShowIAPPackPopup,
 * which reports to the split tests, opens the popup and logs the offer.
 */
#include "monetisation/packs/IAPPackButton.h"

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "core/launch/SessionSettings.h"
#include "engine/reflection/Registry.h"
#include "monetisation/packs/IAPPackManager.h"
#include "monetisation/packs/StarterPacks.h"
#include "ui/popups/TopPopupController.h"

namespace {

void ReportToSplittests(const AbstractIAPPack& pack) {
  const SplittestController& tests = SplittestController::Instance();
  const auto status = [&](const char* ordinary) { return pack.UsedLastChance() ? "last_chance" : ordinary; };
  if (dynamic_cast<const IAPPackStarterPack*>(&pack)) {
    tests.ChangeStatus<StarterPackPriceTest, StarterPackTimeTest, StarterPackShowX3ValueTest>(
        status("shown"));
  } else if (dynamic_cast<const IAPPackSpecialOffer*>(&pack)) {
    tests.ChangeStatus<TrueNoAdsTest, BigPriceBeforeTest>(status("shown"));
  } else if (dynamic_cast<const IAPPackDoubleStarterPack*>(&pack)) {
    tests.ChangeStatus<DoubleStarterPackTest>(status("show"));
  }
}

}  // namespace

void IAPPackButton::Register(engine::Registry& types) {
  types.Class<IAPPackButton, engine::Component>("IAPPackButton")
      .Order(1)  // After the layer on which its creation may open a popup.
      .Property("PackOnTop", &IAPPackButton::PackOnTop)
      .Method("OnClicked", &IAPPackButton::OnClicked);
}

void IAPPackButton::ShowIAPPackPopup(AbstractIAPPack* pack, const std::string& placement) {
  if (!pack) return;
  // The status is read before the popup opens, because IAPPackPopup writes the last-chance count
  // of the pack it shows.
  ReportToSplittests(*pack);
  if (auto* popups = TopPopupController::Instance()) popups->ShowIAPPackPopup(*pack);
  Analytics::OnOfferShown(*pack, placement);
}

void IAPPackButton::OnCreate() {
  Singleton::OnCreate();
  IAPPackManager& manager = IAPPackManager::Instance();
  manager.OnTopPackChanged.Subscribe(this, &IAPPackButton::OnPackOnTopChanged);
  manager.OnShowPack.Subscribe(this, [this](AbstractIAPPack& pack) { ShowIAPPackPopup(&pack); });
  // The manager may have chosen its top pack before this subscription existed, so the state is
  // read once by hand.
  OnPackOnTopChanged();
  if (SessionSettings::JustPrestiged) return;
  AbstractIAPPack* lastChance = manager.PackLastChance();
  // A last-chance pack needs its own lookup, since the manager leaves such packs out when it
  // chooses the top one. Both may be null, and then no popup opens.
  ShowIAPPackPopup(lastChance ? lastChance : packOnTop);
}

void IAPPackButton::OnPackOnTopChanged() {
  // The manager raises its event even when the top pack is the same as before, so without this
  // step the same pack would be subscribed to again.
  if (packOnTop) {
    packOnTop->OnLastChance.Unsubscribe(this);
    packOnTop->OnTimerChanged.Unsubscribe(this);
  }
  packOnTop = IAPPackManager::Instance().PackOnTop();
  Owner().SetActive(packOnTop != nullptr);
  if (!packOnTop) return;
  packOnTop->OnLastChance.Subscribe(this, &IAPPackButton::TriggerChanged);
  packOnTop->OnTimerChanged.Subscribe(this, &IAPPackButton::TriggerTimerChanged);
  TriggerChanged();
}
