/*
 * Gives access to one shared configuration asset and decides when to ask the player for a rating.
 * CheckShowRate goes through ShouldShowRate and, if that agrees, opens the LikeGamePopup. Asking
 * for the rating itself is a separate step, ShowRatePopup, and the version that takes a level also
 * records that level as rated. Titles and messages are fetched on each call, not stored.
 */
#include "core/config/GlobalConfig.h"

#include <algorithm>

#include "core/config/Global.h"
#include "core/config/Keys.h"
#include "core/device/Utils.h"
#include "core/localisation/T.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"
#include "ui/popups/GamePopupController.h"
#include "ui/popups/LikeGamePopup.h"

void GlobalConfig::Register(engine::Registry& types) {
  // ShowRatePopup is overloaded, so its plain address would be ambiguous; the lambda picks the
  // version without a level, which records nothing.
  types.Class<GlobalConfig, engine::Asset>("GlobalConfig")
      .Field("TapticRate", &GlobalConfig::TapticRate)
      .Field("sinEase", &GlobalConfig::sinEase)
      .Field("AutoCollectBoosterIcon", &GlobalConfig::AutoCollectBoosterIcon)
      .Field("ValueBoosterIcon", &GlobalConfig::ValueBoosterIcon)
      .Field("DurationBoosterIcon", &GlobalConfig::DurationBoosterIcon)
      .Field("PowerBoosterIcon", &GlobalConfig::PowerBoosterIcon)
      .Field("QuickLevelUpIcon", &GlobalConfig::QuickLevelUpIcon)
      .Field("SpecialOfferPopupPercent", &GlobalConfig::SpecialOfferPopupPercent)
      .Field("shareMessage", &GlobalConfig::shareMessage)
      .Field("shareTradeMark", &GlobalConfig::shareTradeMark)
      .Field("notEnoughDiamond", &GlobalConfig::notEnoughDiamond)
      .Field("rateLevels", &GlobalConfig::rateLevels)
      .Property("Instance", &GlobalConfig::Instance)
      .Method("ShowLikeGamePopup", &GlobalConfig::ShowLikeGamePopup)
      .Method("ShowRatePopup", [](GlobalConfig& config) { config.ShowRatePopup(); });
}

GlobalConfig& GlobalConfig::Instance() {
  // Loaded on first use and kept in a handle. Should the handle become empty, the next call loads
  // the asset again.
  static engine::Handle<GlobalConfig> instance;
  if (!instance) instance = &engine::Assets::Load<GlobalConfig>(PATH);
  return *instance;
}

std::string GlobalConfig::NoAdsTitle() const { return T::_(Keys::AdBoost_Whoops); }
std::string GlobalConfig::NoAdsMessage() const {
  return T::_(Keys::AdBoost_Whoops_There_is_no_ads_available_right_now);
}
std::string GlobalConfig::RateTitle() const { return T::_(Keys::Game_Rate_Title); }
std::string GlobalConfig::RateMessage() const { return T::_(Keys::Game_Rate_Message); }
std::string GlobalConfig::RateButtonOk() const { return T::_(Keys::AdBoost_OK); }
std::string GlobalConfig::RateButtonLater() const { return T::_(Keys::Game_Rate_Later); }
// The store link fills {0} in the message, so a message without that mark carries no link.
std::string GlobalConfig::ShareMessage() const { return engine::Format(shareMessage, Global::AppStoreLink); }

// Each level has a preference of its own: level 5 is stored under "_has_rated_5".
void GlobalConfig::SetRated(int level) {
  Pellum::Settings::PrefsSetBool(engine::Format("_has_rated_{0}", level), true);
}

bool GlobalConfig::ShouldShowRate(int level) const {
  // Comes first because it rules out the question for every level, whatever the list says.
  if (Pellum::Settings::AndroidRated()) return false;
  // The level must be listed exactly: with 5 and 10 in the list, level 7 does not ask. An empty
  // list never asks.
  return std::find(rateLevels.begin(), rateLevels.end(), level) != rateLevels.end() && !HasRated(level);
}

void GlobalConfig::CheckShowRate(int level) {
  if (ShouldShowRate(level)) ShowLikeGamePopup(level);
}

void GlobalConfig::ShowLikeGamePopup(int level) {
  // Without a popup layer nothing is shown, and nothing is recorded, so the level can still ask
  // later.
  if (auto* layer = GamePopupController::Instance()) layer->Show<LikeGamePopup>(true, level, false, true);
}

void GlobalConfig::ShowRatePopup(int level) {
  Logger::Log<GlobalConfig>("Show Rate {0}", level);
  // Recorded before the popup opens and whatever the player answers, so choosing "later" also
  // counts for this level.
  SetRated(level);
  ShowRatePopup();
}

void GlobalConfig::ShowRatePopup() {
  Utils::ShowRatePopup(RateTitle(), RateMessage(), RateButtonOk(), RateButtonLater());
}
