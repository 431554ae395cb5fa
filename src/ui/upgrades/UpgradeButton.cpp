/*
 * Puts one upgrader before the bindings and passes taps on to it. The upgrader is looked up
 * through the selector on first use and kept in a handle, which the price, the level and the
 * enabled state reach through Upgradable(). Between OnEnable and OnDisable the button listens to
 * the upgrader and turns its events into binding changes, analytics and its own onUpgraded. Gold
 * is spent in OnClicked, while VideoUpgrade needs an offer to be running already.
 */
#include "ui/upgrades/UpgradeButton.h"

#include "analytics/hub/Analytics.h"
#include "core/config/Keys.h"
#include "core/localisation/T.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/sound/SoundManager.h"
#include "economy/cities/Cities.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"

void UpgradeButton::Register(engine::Registry& types) {
  types.Class<UpgradeButton, engine::Component>("UpgradeButton")
      .Field("upgraderSelector", &UpgradeButton::upgraderSelector)
      .Field("videoOfferType", &UpgradeButton::videoOfferType)
      .Field("onUpgraded", &UpgradeButton::onUpgraded)
      .Property("Upgradable", &UpgradeButton::Upgradable)
      .Property("Cost", &UpgradeButton::Cost)
      .Property("Enabled", &UpgradeButton::Enabled)
      .Property("Disabled", &UpgradeButton::Disabled)
      .Property("LevelText", &UpgradeButton::LevelText)
      .Property("LevelTextWithMax", &UpgradeButton::LevelTextWithMax)
      .Property("NotMaxUpgraded", &UpgradeButton::NotMaxUpgraded)
      .Property("UpgradeLocked", &UpgradeButton::UpgradeLocked, &UpgradeButton::SetUpgradeLocked)
      .Method("OnClicked", &UpgradeButton::OnClicked)
      .Method("OfferVideoIfAvailable", &UpgradeButton::OfferVideoIfAvailable)
      .Method("VideoUpgrade", &UpgradeButton::VideoUpgrade)
      .Method("OnGoldChanged", &UpgradeButton::OnGoldChanged)
      .Method("TriggerChange", &UpgradeButton::TriggerChange)
      .Method("TriggerChangeAll", &UpgradeButton::TriggerChangeAll)
      .Method("LogVideoOffer", &UpgradeButton::LogVideoOffer)
      .Method("ResetVideoOffer", &UpgradeButton::ResetVideoOffer);
}

void UpgradeButton::OnClicked() {
  if (Disabled()) return;
  // Upgrade() itself returns the sum to take, so Price() is not read after the upgrade has been
  // made.
  Cities::Current().SpendGold(Upgradable()->Upgrade());
  SoundManager::Instance().PlayUpgradeButtonSound();
  Analytics::OnUpgradeBulb(*Upgradable());
}

std::string UpgradeButton::Cost() {
  return Upgradable()->MaxUpgraded() ? T::_(Keys::LightBulb_Max)
                                     : engine::Format("${0:0.#}", Upgradable()->Price());
}

bool UpgradeButton::Enabled() {
  return !upgradeLocked && !Pellum::Settings::LockUI() && Upgradable()->CanUpgrade(Cities::Current().Gold());
}

Upgradable* UpgradeButton::Upgradable() {
  if (upgradable) return upgradable;
  // The handle is filled before the change is announced, so a binding that reads this again
  // returns at the first line and does not recurse.
  upgradable = upgraderSelector.Value();
  // The bindings read it again, so announcing a failed look-up would never end.
  if (upgradable) RaiseChanged("info", "upgrade");
  return upgradable;
}

std::string UpgradeButton::LevelText() { return engine::Format("LEVEL {0}", Upgradable()->CurrentLevel()); }

std::string UpgradeButton::LevelTextWithMax() {
  return engine::Format("{0}/{1}", Upgradable()->CurrentLevel(), static_cast<int>(Upgradable()->maxLevel));
}

void UpgradeButton::SetUpgradeLocked(bool locked) {
  upgradeLocked = locked;
  // Enabled() depends on the flag, so the bindings are told at once, even when the value stays the
  // same.
  RaiseChanged();
}

void UpgradeButton::OfferVideoIfAvailable() {
  if (videoOfferType == Mediation::RewardType::None || !NotMaxUpgraded()) return;
  // The handle can be used directly here because NotMaxUpgraded() went through Upgradable(), which
  // fills it.
  if (!upgradable->OfferingVideo() && upgradable->VideoOfferAvailable()) upgradable->OfferVideo();
}

void UpgradeButton::VideoUpgrade() {
  if (!Upgradable()->OfferingVideo()) {
    Logger::Error<UpgradeButton>("No video is offering");
    return;
  }
  // The callback holds its own copy of the handle and not `this`, so the reward reaches the
  // upgrader even if the button has gone while the video played.
  Mediation::ShowRewardedVideoIfAvailable(videoOfferType,
                                          [offering = upgradable] { offering->OnVideoRewarded(); });
}

void UpgradeButton::OnEnable() {
  if (!Upgradable()) return;
  upgradable->OnUpgraded.Subscribe(this, &UpgradeButton::OnUpgraded);
  upgradable->OnVideoOfferChanged.Subscribe(this, &UpgradeButton::OnVideoOfferChanged);
}

void UpgradeButton::OnDisable() {
  // Tests the handle and not Upgradable(), which could start a look-up and announce a change while
  // the button is being disabled.
  if (!upgradable) return;
  upgradable->OnUpgraded.Unsubscribe(this);
  upgradable->OnVideoOfferChanged.Unsubscribe(this);
}

void UpgradeButton::OnUpgraded(::Upgradable& upgraded) {
  RaiseChanged("upgrade");
  onUpgraded.Raise(upgraded);
}

void UpgradeButton::OnVideoOfferChanged(::Upgradable& offering, std::string_view what) {
  // Reported only when an offer starts. Further events during the same offer find offeringVideo
  // already true, so three of them still count as one button shown.
  if (!offeringVideo && offering.OfferingVideo()) Analytics::OnVideoButtonShown(videoOfferType);
  offeringVideo = offering.OfferingVideo();
  RaiseChanged(what);
}
