/*
 * Runs the shop rows that trade diamonds for a boost, and a button that opens the shop. A row gets
 * its boost through Setup, which stores where the boost lives and redraws. A click then compares
 * the price with the balance, takes the diamonds, grants the boost and reports it to analytics.
 * The time travel row pays gold into the current city, while the royal row buys and activates a
 * booster and redraws itself as activated. Setup has to come before UpdateUI, which reads the
 * boost straight away.
 */
#include "monetisation/shop/BoostButtons.h"

#include "analytics/hub/Analytics.h"
#include "core/config/Keys.h"
#include "core/localisation/T.h"
#include "core/localisation/Wording.h"
#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "economy/boosters/PremiumBoosterFinal.h"
#include "economy/cities/Cities.h"
#include "economy/cities/GameConfig.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"
#include "ui/popups/GamePopupController.h"
#include "ui/rewards/TopUIEffect.h"
#include "ui/widgets/ButtonFace.h"
#include "ui/widgets/RippleButton.h"

using Pellum::Settings;

namespace {

void TellNotEnoughDiamonds() {
  if (auto* popups = GamePopupController::Instance()) popups->ShowNotEnoughGemNotice();
}

// A gold multiplier whose text is 2 gives "X2", a power multiplier goes through the localised
// format, and other types give an empty text.
std::string Describe(const PremiumBoosterFinal::BoostInfo& info) {
  using enum PremiumBoosterFinal::BoostInfo::Type;
  if (info.type == PowerMultiplier)
    return engine::Format(T::_(Keys::Shop_Power_x_0), info.multiplier.ToString());
  return info.type == GoldMultiplier ? 'X' + info.multiplier.ToString() : "";
}

}  // namespace

void BoostButton::Register(engine::Registry& types) {
  types.Class<BoostButton, engine::Component>("BoostButton")
      .Field("gemCost", &BoostButton::gemCost)
      .Field("costFace", &BoostButton::costFace)
      .Field("description", &BoostButton::description);
}

void BoostTimeTravelButton::Register(engine::Registry& types) {
  types.Class<BoostTimeTravelButton, BoostButton>("BoostTimeTravelButton")
      .Method("OnClick", &BoostTimeTravelButton::OnClick);
}

void BoostTimeTravelButton::Setup(const ShopBoostTimeTravel& value) {
  // Keeps the address and not a copy, so the value must live as long as the row uses it.
  boost = &value;
  UpdateUI();
}

void BoostTimeTravelButton::UpdateUI() {
  gemCost->SetText(std::to_string(boost->gemCost));
  if (costFace) costFace->SetPrice({GlobalPrice::Currency::Diamond, boost->gemCost});
  // The wording is given a function instead of a finished text. It captures the duration by value,
  // so it does not depend on this row or its boost still being there when it runs.
  Wording::Set(*description,
               [duration = boost->duration] { return TimeUtils::FormatTimeSpanInShop(duration); });
}

void BoostTimeTravelButton::OnClick() {
  if (!EnoughDiamond()) return TellNotEnoughDiamonds();
  // Read before the spend, because analytics is given the balance from before the purchase.
  const SecuredDouble balance = Settings::Diamond();
  Settings::SpendDiamond(boost->gemCost);
  CityData& city = Cities::Current();
  // Pays the larger of the two amounts: an income of 300 with a minBonus of 500 adds 500.
  city.AddGold(SecuredDouble::Max(city.IncomeForPeriod(boost->duration), boost->minBonus));
  if (auto* effects = TopUIEffect::Instance()) effects->SpawnIAPGoldEffect(Owner().Position());
  Analytics::OnBuyTimeTravel(boost->duration);
  Analytics::OnSpentHard(Analytics::HardPlacements::TimeSkip, boost->gemCost, balance);
}

bool BoostTimeTravelButton::EnoughDiamond() const {
  // A row with no boost counts as short of diamonds, so OnClick returns before it reads the boost.
  // A balance equal to the cost is enough.
  return boost && Settings::Diamond() >= static_cast<double>(boost->gemCost);
}

void BoostRoyalButton::Register(engine::Registry& types) {
  using Self = BoostRoyalButton;
  types.Class<Self, BoostButton>("BoostRoyalButton")
      .Requires<RippleButton>()
      .Field("activatedText", &Self::activatedText)
      .Field("costContainer", &Self::costContainer)
      .Field("icon", &Self::icon)
      .Field("bg", &Self::bg)
      .Field("activatedSprite", &Self::activatedSprite)
      .Method("OnClick", &Self::OnClick);
}

void BoostRoyalButton::Setup(RoyalBoosterFinal& value) {
  boost = &value;
  UpdateUI();
}

void BoostRoyalButton::UpdateUI() {
  gemCost->SetText(boost->Price().value.ToString());
  if (costFace) costFace->SetPrice(boost->Price());
  Wording::Set(*description, [info = boost->info] { return Describe(info); });
  if (icon && boost->Icon()) icon->SetSprite(boost->Icon());

  // The row may be given another booster, so the activated look must come off as well as go on.
  if (!normalSprite) normalSprite = bg->GetSprite();
  // normalSprite was stored on the first redraw, before this line had swapped the background, so
  // it still holds the original look.
  bg->SetSprite(IsActivated() ? activatedSprite : normalSprite);
  activatedText->SetActive(IsActivated());
  costContainer->SetActive(!IsActivated());
  Owner().Get<RippleButton>()->interactable = !IsActivated();
}

void BoostRoyalButton::OnClick() {
  // Leaves before the price is taken, so a booster that is already active is not paid for again.
  if (IsActivated()) return;
  if (!EnoughDiamond()) return TellNotEnoughDiamonds();
  boost->Price().Pay();
  boost->Purchase();
  boost->Activate();
  // Must follow Activate, since the redraw asks IsActivated for the sprite, the texts and whether
  // the button still reacts.
  UpdateUI();
  Analytics::OnBuyRoyalBoost(*boost);
}

bool BoostRoyalButton::EnoughDiamond() const { return boost->Price().Affordable(); }

bool BoostRoyalButton::IsActivated() const { return boost->Activated(); }

void ShopButton::Register(engine::Registry& types) {
  types.Class<ShopButton, engine::Component>("ShopButton").Method("OpenShop", &ShopButton::OpenShop);
}

void ShopButton::OpenShop() const {
  if (auto* popups = GamePopupController::Instance()) popups->ShowShopPopup();
}
