/*
 * Turns changes in a pack into changes of the bindings that draw it. On being enabled a view
 * subscribes to its pack's events and passes each on: state events raise a general change, timer
 * events only the "progress" filter. It also reports showings to telemetry. The double starter
 * pack's view adds paging: its bindings are worked out afresh from the pack's index and from what
 * has been bought, so Switch() only has to set the index and raise a change.
 */
#include "monetisation/packs/IAPPackUI.h"

#include "analytics/splittests/SplittestController.h"
#include "analytics/telemetry/TessalyController.h"
#include "core/config/Keys.h"
#include "engine/reflection/Registry.h"
#include "monetisation/packs/IAPPackButton.h"
#include "monetisation/packs/StarterPacks.h"

void IAPPackUI::Register(engine::Registry& types) {
  types.Class<IAPPackUI, engine::Component>("IAPPackUI")
      .Field("packSelector", &IAPPackUI::packSelector)
      .Field("closeColor", &IAPPackUI::closeColor)
      .Property("pack", &IAPPackUI::Pack)
      .Property("NextTimeTravelDuration", &IAPPackUI::NextTimeTravelDuration)
      .Property("NextTimeTravelDurationMinutes", &IAPPackUI::NextTimeTravelDurationMinutes)
      .Property("ContentAnchorPosition", &IAPPackUI::ContentAnchorPosition)
      .Property("SkinPackStyledName", &IAPPackUI::SkinPackStyledName)
      .Property("SpecialOfferShowTimer", &IAPPackUI::SpecialOfferShowTimer)
      .Method("Buy", &IAPPackUI::Buy)
      .Method("ShowPopup", &IAPPackUI::ShowPopup);
}

void IAPPackUI::Show() {
  Owner().SetActive(true);
  TriggerChanged();
  TrackShowing();
}

// Does nothing while there is no button instance to open the popup.
void IAPPackUI::ShowPopup() const {
  if (auto* button = IAPPackButton::Instance()) button->ShowIAPPackPopup(Pack(), "shop");
}

// The bonuses are in minutes and the base in seconds. With a base of 3600 and bonuses of 30 and
// 60, the result is 3600 + 90 * 60 = 9000. Without a product only the base is left.
double IAPPackUI::NextTimeTravelDuration() const {
  const Inventory::Product* product = Pack()->Product();
  const int minutes = product ? product->RvExtended() + product->TimeTravelExtended() : 0;
  return Cities::Current().Parameters().TimeTravelDurationFinal->Value().Value() + minutes * 60;
}

// The shift of -138 also applies when the pack has no product.
engine::Vec2 IAPPackUI::ContentAnchorPosition() const {
  const Inventory::Product* product = Pack()->Product();
  return {0, product && product->HasIncomeMultiplier() ? 0 : -138};
}

std::string IAPPackUI::SkinPackStyledName() const { return Cities::Current().Title(Keys::Shop_Skin_Pack); }

void IAPPackUI::OnEnable() {
  // Read anew on each enabling, so a view that is switched off and on again follows whatever pack
  // the selector names by then.
  watched = Pack();
  if (!watched) return;
  watched->OnActivated.Subscribe(this, &IAPPackUI::TriggerChanged);
  watched->OnDeactivated.Subscribe(this, &IAPPackUI::TriggerChanged);
  watched->OnLastChance.Subscribe(this, &IAPPackUI::TriggerChanged);
  watched->OnTimerChanged.Subscribe(this, &IAPPackUI::TriggerTimerChanged);
  // A special offer counts as shown as soon as its view is enabled, unless it has been bought.
  // Other kinds are reported only through Show().
  if (dynamic_cast<IAPPackSpecialOffer*>(watched) && !watched->HasBought()) TrackShowing();
}

void IAPPackUI::OnDisable() {
  if (!watched) return;
  watched->OnActivated.Unsubscribe(this);
  watched->OnDeactivated.Unsubscribe(this);
  watched->OnLastChance.Unsubscribe(this);
  watched->OnTimerChanged.Unsubscribe(this);
}

// Needs a selected pack once telemetry exists, because the pack is dereferenced without a test.
void IAPPackUI::TrackShowing() const {
  auto* telemetry = TessalyController::Instance();
  if (!telemetry) return;
  const AbstractIAPPack& pack = *Pack();
  telemetry->TrackOffer(TessalyController::OfferStatus::Show, pack.AnalyticId(), pack.ProductId(),
                        pack.SkuGroup(), "shop", TessalyController::PlacementType::Main);
}

void DoubleStarterPackUI::Register(engine::Registry& types) {
  using Self = DoubleStarterPackUI;
  types.Class<Self, IAPPackUI>("DoubleStarterPackUI")
      .Property("DoublePack", &Self::DoublePack)
      .Property("Test1", &Self::Test1)
      .Property("Test1Showing0", &Self::Test1Showing0)
      .Property("Test1Showing1", &Self::Test1Showing1)
      .Property("Test1ShowNext", &Self::Test1ShowNext)
      .Property("Test1ShowPrev", &Self::Test1ShowPrev)
      .Method("Switch", &Self::Switch);
}

// At most one branch may run. With both products unbought on page 0, setting the index to 1 makes
// Test1ShowPrev() true at once, and a second plain if would turn the page straight back.
void DoubleStarterPackUI::Switch() {
  if (Test1ShowNext()) {
    DoublePack()->SetIndex(1);
  } else if (Test1ShowPrev()) {
    DoublePack()->SetIndex(0);
  }
  RaiseChanged();
}

IAPPackDoubleStarterPack* DoubleStarterPackUI::DoublePack() const {
  return dynamic_cast<IAPPackDoubleStarterPack*>(Pack());
}

bool DoubleStarterPackUI::Test1() const { return SplittestController::Instance().DoubleStarterPack(); }

bool DoubleStarterPackUI::OnPage(int index) const { return DoublePack() && DoublePack()->Index() == index; }

// Call it only after OnPage() has returned true, as the Test1 properties do: that test fails for a
// pack of another kind, which would be a null pointer here. An index other than 0 means the little
// product.
bool DoubleStarterPackUI::Offers(int index) const {
  return !(index == 0 ? DoublePack()->HasBought0() : DoublePack()->HasBought1());
}
