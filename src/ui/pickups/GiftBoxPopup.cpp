/*
 * Takes an amount of gold as the popup's data and pays it out on Collect, at once with TrueNoAds
 * and otherwise as the reward of a video.
 */
#include "ui/pickups/GiftBoxPopup.h"

#include "city/particles/UIParticle.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "ui/hud/MainUI.h"
#include "ui/widgets/VideoButtons.h"

void GiftBoxPopup::Register(engine::Registry& types) {
  types.Class<GiftBoxPopup, Popup>("GiftBoxPopup")
      .Property("Bonus", &GiftBoxPopup::Bonus)
      .Property("TrueNoAds", &GiftBoxPopup::TrueNoAds)
      .Method("Collect", &GiftBoxPopup::Collect);
}

void GiftBoxPopup::Collect() {
  constexpr auto AdType = Mediation::RewardType::GiftBox;
  // A tap while the popup is already being dismissed is ignored, so one showing does not start two
  // payments.
  if (IsDismissing() || (!TrueNoAds() && !AttemptVideo(AdType))) return;

  Dismiss(false);
  // The amount is copied, so showing the popup again before the video ends does not change what
  // this one pays.
  const engine::Delegate<> pay(this, [this, gold = bonus] {
    MainUI::Instance()->uiParticle->SpawnCollectGoldEffect(Owner().Position(), gold, true, true);
  });
  if (TrueNoAds()) return pay();
  Mediation::ShowRewardedVideo(AdType, pay);
}

bool GiftBoxPopup::TrueNoAds() const { return Cities::Current().TrueNoAds(); }

void GiftBoxPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  bonus = data.As<SecuredDouble>();
  RaiseChanged();
}
