/*
 * Declares the hooks that game code calls when something happens, on top of the sending machinery
 * inherited from `AnalyticsHub`. The class is all static, so a caller needs no instance and the
 * state lives with the base. Ad hooks pick the event names and the back-ends, then go through the
 * inherited `LogEvent`. The hooks with a body here either write one line to the log or do nothing
 * at all, so a call to them reaches no back-end.
 */
#pragma once

#include "analytics/hub/AnalyticsHub.h"
#include "core/numbers/SecuredDouble.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/PremiumBoosterFinal.h"

// Declared only, since the hooks take these by reference or pointer. `Booster` and
// `PremiumBoosterFinal` are included in full because their nested `BoostInfo` is named below.
class AbstractBooster;
class AbstractIAPPack;
class BlockData;
class BuildingData;
class BulbSkinData;
class CityData;
class Splittest;
class Upgradable;

/// One hook for each thing that the game reports. The hook decides what is sent, and to whom; none
/// gives an answer.
class Analytics : public AnalyticsHub {
public:
  /// What diamonds were spent on.
  struct HardPlacements {
    // These are C strings. Passing one to a `Text` parameter builds a temporary string that dies
    // when the call ends, so a hook that keeps the text must copy it.
    static constexpr const char* Ticket = "Ticket";
    static constexpr const char* TimeSkip = "TimeSkip";
    static constexpr const char* Skin = "Skin";
    static constexpr const char* SkinCandies = "SkinCandies";
    static constexpr const char* Offline = "Offline";
    static constexpr const char* King = "King";
    static constexpr const char* Spin = "Spin";
    static constexpr const char* Fairy = "Fairy";
    static constexpr const char* Prestige = "Prestige";
    static constexpr const char* FreeDiamondShop = "FreeDiamondShop";
  };

  // Separate from `HardPlacements`, though "Spin" occurs in both. The text is "BulbKing" here and
  // "King" there, so the two lists can't be swapped.
  static constexpr const char* AdPlacementBulbking = "BulbKing";
  static constexpr const char* AdPlacementLightBall = "LightBall";
  static constexpr const char* AdPlacementMoneyBoost = "MoneyBoost";
  static constexpr const char* AdPlacementOccasional = "Occasional";
  static constexpr const char* AdPlacementSpin = "Spin";
  static constexpr const char* AdPlacementHouse = "House";
  static constexpr const char* AdPlacementShop = "Shop";

  static void Register(engine::Registry& types);

  // Ads

  static void OnInterstitialError(Text errorType, Text errorCode);
  // Leaving out the context sends the event without parameters, which differs from passing an
  // empty string: that sends "context" with an empty value.
  static void OnInterstitialStarted(const std::optional<std::string>& context = {});
  static void OnInterstitialClicked(const std::optional<std::string>& context = {});
  static void OnInterstitialFinished(const std::optional<std::string>& context = {});
  // `type` does not reach the report; only the error's type and code are sent.
  static void OnVideoError(Mediation::RewardType type, Text errorType, Text errorCode);
  // `params` goes with the event, but not to the telemetry controller, which gets the type's name.
  static void OnVideoButtonShown(Mediation::RewardType type, const EventParameters& params = {});
  static void OnVideoShown(const Mediation::VideoHandler& handler);
  static void OnVideoClicked(const Mediation::VideoHandler& handler);
  // `count` is not used. The handler supplies both the type and the extra parameters.
  static void OnVideoCompleted(const Mediation::VideoHandler& handler, int count);

  // Progress

  static void OnBuildingUnlocked(const BuildingData& building);
  static void OnBuildingLit(const BuildingData& building);
  static void OnBlockUnlocked(const BlockData& block);
  static void OnBlockLit(const BlockData& block);
  static void OnCityUnlocked(const CityData& city);
  static void OnPrestige(int count, const CityData& city);
  static void OnPrestigePlus(int count, const CityData& city);
  static void OnTutorial(int steps, Text name);
  /// Also counts the tap in the profile.
  static void OnTapped();
  static std::string LevelID(const BuildingData& building);

  // The shop and its offers

  static void OnBought(const Inventory::Product& product, Text context);
  static void OnPurchaseValidated(const Inventory::Product& product);
  static bool DidSendFirstPurchaseEvent();
  static void OnDiamondSpent(SecuredDouble totalSpent);
  /// `amount` is the balance before `value` was spent.
  static void OnSpentHard(Text placement, SecuredDouble value, SecuredDouble amount);
  static void OnBuyTimeTravel(float duration);
  static void OnBuyRoyalBoost(const PremiumBoosterFinal& booster);
  /// "x2_gold", "x3_power": what a bought boost is called in the reports.
  static std::string BoostDescription(const PremiumBoosterFinal::BoostInfo& info);
  // The overloads are told apart by the `BoostInfo` type alone, so a braced list as argument would
  // be ambiguous.
  static std::string BoostDescription(const Booster::BoostInfo& info);
  static void OnOfferShown(const AbstractIAPPack& pack, Text placement);
  static void OnOfferPurchased(const AbstractIAPPack& pack, bool discount, Text placement);

  // Split tests

  static void OnSplittestEnrolled(const Splittest& test);
  static void OnSplittestStatusChanged(const Splittest& test, Text status, const EventParameters& extras);
  static void OnSplittestCompleted(const Splittest& test);

  // Only written to the log

  static void OnBuyBulb() { Log("OnBuyBulb"); }
  static void OnUpgradeBulb(const Upgradable& upgradable);
  static void OnShowBuidingPopup() { Log("OnShowBuidingPopup"); }
  static void OnUpgradeBuilding(const BuildingData& building);
  static void OnCollectBuilding(const BuildingData& building);
  static void OnShowUpgradePopup() { Log("OnShowUpgradePopup"); }
  static void OnBoosterTabShow() { Log("OnBoosterTabShow"); }
  static void OnPremiumBoosterTabShow() { Log("OnPremiumBoosterTabShow"); }
  /// Hands the booster to the hook of its class; a null booster is ignored.
  static void OnBuyBooster(const AbstractBooster* booster);
  // Takes the info of a boost, while the overload above takes the booster itself.
  static void OnBuyBooster(const Booster::BoostInfo& info) { Log("OnBuyBooster", "{0}", info.type); }
  static void OnBuyPremiumBooster(const Booster::BoostInfo& info) {
    Log("OnBuyPremiumBooster", "{0}", info.type);
  }
  // Logs under the same tag as `OnBuyPremiumBooster`, so the tag does not tell the two hooks
  // apart.
  static void OnBuyPremiumBoosterFinal(const PremiumBoosterFinal::BoostInfo& info) {
    Log("OnBuyPremiumBooster", "{0}", info.type);
  }
  static void OnClickPrestige() { Log("OnClickPrestige"); }
  static void OnSkinUnlocked(const BulbSkinData& skin);
  static void OnSkinBought(const BulbSkinData& skin);
  static void ONSDKInitComplete() { Log("ONSDKInitComplete"); }

  // Meant for back-ends that this game does not register

  static void OnVideoAttempt(Mediation::RewardType /*type*/) {}
  static void OnVideoNotComplete(Mediation::RewardType /*type*/) {}
  static void OnNoVideoFilled(Mediation::RewardType /*type*/) {}
  static void OnPromotionPopupShown(int /*days*/) {}
  static void OnPromotionShown(Text /*game*/, int /*days*/, int /*index*/) {}
  static void OnPromotionClicked(Text /*game*/, Text /*source*/, int /*days*/) {}
  static void OnSplittestRejected(const Splittest& /*test*/) {}
  static void SetUserId(Text /*id*/) {}
  static void SetUserProperties(const EventParameters& /*properties*/) {}
  // Accepts any number of arguments of any type and drops them, so calls of every shape compile.
  static void LogEventChina(const auto&...) {}

  // Standard events that this game has no occasion for

  static void LogCompletedRegistration(Text method);
  static void LogCompletedTutorial(Text step);
  static void LogUnlockAchievement(Text id, Text description, int stars);
  static void LogInitiatedCheckout(Text id, float price, ClientFlags mask);
  static void LogPurchaseCanceled(Text id, float price, ClientFlags mask);
};
