/*
 * Shows one fairy reward and grants it for a video or for diamonds. OnBeginShow stores the fairy,
 * and UpdateInfo derives from its type the panel, the texts and the ad data. The yes and gem
 * buttons both hide the popup and end in DoBonus, the yes button through a callback that can run
 * later. Close grants nothing. The clickable flag lets one of these choices through for a showing.
 */
#include "ui/pickups/FairyPopup.h"

#include <algorithm>
#include <cctype>

#include "analytics/hub/Analytics.h"
#include "city/particles/UIParticle.h"
#include "core/localisation/T.h"
#include "core/localisation/Wording.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "economy/cities/Parameters.h"
#include "economy/formulas/Names.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Text.h"
#include "monetisation/ads/Mediation.h"
#include "ui/hud/MainUI.h"
#include "ui/offers/DiamondSkip.h"
#include "ui/popups/GamePopupController.h"
#include "ui/widgets/VideoButtons.h"

using RewardType = Mediation::RewardType;

namespace {

// The least gold a time travel pays when it comes from the yes button; SkipByGem passes 0 instead.
constexpr int LeastVideoGold = 10;

std::string UpperCase(std::string text) {
  // toupper is undefined for most negative values, which a plain char can hold, so the letters go
  // in as unsigned char.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return text;
}

}  // namespace

void FairyPopup::Register(engine::Registry& types) {
  types.Class<FairyPopup, Popup>("FairyPopup")
      .Field("diamondContainer", &FairyPopup::diamondContainer)
      .Field("timeTravelContainer", &FairyPopup::timeTravelContainer)
      .Field("reduceCostContainer", &FairyPopup::reduceCostContainer)
      .Field("diamondBonus", &FairyPopup::diamondBonus)
      .Field("timeTravelBonus", &FairyPopup::timeTravelBonus)
      .Field("timeTravelDescription", &FairyPopup::timeTravelDescription)
      .Field("timeTravelColor", &FairyPopup::timeTravelColor)
      .Field("TimeTravelDurationFinal", &FairyPopup::timeTravelDurationFinal)
      .With(InjectParameterAttribute{Names::TimeTravelDurationFinal})
      .Field("ExtendedRVBonusDuration", &FairyPopup::extendedRVBonusDuration)
      .With(InjectParameterAttribute{Names::ExtendedRVBonusDuration})
      .Property("TrueNoAds", &FairyPopup::TrueNoAds)
      .Property("ShouldShowGemButton", &FairyPopup::ShouldShowGemButton)
      .Property("timeTravelTemplate", &FairyPopup::TimeTravelTemplate)
      .Property("reduceCostTemplate", &FairyPopup::ReduceCostTemplate)
      .Property("TimeTravelDuration", &FairyPopup::TimeTravelDuration)
      .Property("CostReducePercent", &FairyPopup::CostReducePercent)
      .Property("CostReduceExtendedDuration", &FairyPopup::CostReduceExtendedDuration)
      .Property("CostReduceFinalDuration", &FairyPopup::CostReduceFinalDuration)
      .Property("CostReduceFinalDurationMinutes", &FairyPopup::CostReduceFinalDurationMinutes)
      .Method("OnYesBtnClicked", &FairyPopup::OnYesBtnClicked)
      .Method("SkipByGem", &FairyPopup::SkipByGem)
      .Method("Close", &FairyPopup::Close);
}

void FairyPopup::OnYesBtnClicked() {
  // With TrueNoAds the attempt isn't made at all. A failed attempt returns before the flag is
  // cleared, so the popup stays usable.
  if (!clickable || (!TrueNoAds() && !AttemptVideo(adType))) return;

  clickable = false;
  Hide(false);
  // The fairy is copied, because another may be in currentFairy by the time the video pays.
  const engine::Delegate<> grant(this, [this, fairy = currentFairy] { DoBonus(fairy, LeastVideoGold); });
  if (TrueNoAds()) return grant();
  Mediation::ShowRewardedVideo(adType, grant, {}, adExtraParams);
  if (ShouldShowGemButton()) DiamondSkip::Report("watch_ad");
}

void FairyPopup::SkipByGem() {
  // A diamond fairy can't be bought with diamonds, even if the method is called directly.
  if (!clickable || !ShouldShowGemButton()) return;
  if (!DiamondSkip::Affordable()) return GamePopupController::Instance()->ShowNotEnoughGemNotice();

  clickable = false;
  DiamondSkip::Pay(Analytics::HardPlacements::Fairy);
  Hide(true);
  DoBonus(currentFairy, 0);
  DiamondSkip::Report("spend_gem");
}

void FairyPopup::Close() {
  if (!clickable) return;
  clickable = false;
  Hide(true);
  Mediation::ShowSpecialOfferOrTriggerInterstitial();
}

bool FairyPopup::TrueNoAds() const { return Cities::Current().TrueNoAds(); }

std::string FairyPopup::TimeTravelTemplate() const { return T::_("AdBoost/Time Travel {0}min"); }

std::string FairyPopup::ReduceCostTemplate() const {
  return T::_("AdBoost/Reduce Building Upgrade Cost in {0}min");
}

void FairyPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  // Fills the parameter handles that UpdateInfo reads for the durations, so it has to come first.
  Cities::Current().Parameters().Inject(*this);
  clickable = true;
  currentFairy = data.As<FairyBonus>();
  // Also sets adType and adExtraParams, which the report at the end needs.
  UpdateInfo();
  if (ShouldShowGemButton()) DiamondSkip::Report("shown");
  RaiseChanged();
  Analytics::OnVideoButtonShown(adType, adExtraParams);
}

void FairyPopup::UpdateInfo() {
  diamondContainer->SetActive(currentFairy.type == FairyBonusType::Diamond);
  timeTravelContainer->SetActive(currentFairy.type == FairyBonusType::TimeTravel);
  reduceCostContainer->SetActive(currentFairy.type == FairyBonusType::CostReducer);

  // The unit depends on the type: diamonds, minutes of time travel or hours of cost reduction.
  SecuredDouble amount;
  switch (currentFairy.type) {
    case FairyBonusType::Diamond:
      adType = RewardType::LightBallDiamond;
      amount = currentFairy.value;
      Wording::Set(*diamondBonus,
                   [amount] { return amount.ToString() + " " + UpperCase(T::_("Shop/Diamond")); });
      break;
    case FairyBonusType::TimeTravel:
      adType = RewardType::TimeTravel;
      // 1800 seconds give 30 minutes.
      amount = TimeTravelDuration() / 60;
      Wording::Set(*timeTravelBonus,
                   [amount] { return engine::ToText(amount.Value()) + T::_("Time/Minute"); });
      timeTravelBonus->SetColor(timeTravelColor);
      // The amount is fixed here, while the template is looked up whenever the callback runs.
      Wording::Set(*timeTravelDescription,
                   [this, amount] { return engine::Format(TimeTravelTemplate(), amount.Value()); });
      break;
    case FairyBonusType::CostReducer:
      adType = RewardType::CostReduce;
      // A fairy of 5400 seconds extended by 1800 gives 7200 / 3600 = 2 hours.
      amount = CostReduceFinalDuration() / 3600;
      break;
  }
  adExtraParams = Analytics::ExtraParams(Analytics::AdPlacementLightBall, adType, amount.AsInt());
}

void FairyPopup::DoBonus(const FairyBonus& fairy, SecuredDouble leastGold) const {
  UIParticle& flights = *MainUI::Instance()->uiParticle;
  switch (fairy.type) {
    case FairyBonusType::Diamond:
      return flights.SpawnCollectDiamondEffect(Owner().Position(), fairy.value, true);
    case FairyBonusType::TimeTravel: {
      // Worked out at the time of the grant, which for a video can be well after the popup was
      // shown.
      const SecuredDouble gold = Cities::Current().IncomeForPeriod(TimeTravelDuration());
      // With a least gold of 10, an income of 4 pays 10 and one of 500 pays 500.
      return flights.SpawnCollectGoldEffect(Owner().Position(), SecuredDouble::Max(gold, leastGold), true,
                                            true);
    }
    case FairyBonusType::CostReducer:
      // Adds up the duration from the fairy passed in, because CostReduceFinalDuration reads
      // currentFairy, which may have changed since.
      return PowerUpManager::Instance().CostReducer().Activate(fairy.duration + CostReduceExtendedDuration(),
                                                               fairy.value);
  }
}
