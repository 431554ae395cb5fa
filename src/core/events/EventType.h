#pragma once

namespace Pellum {

/// Everything that is announced on the `EventDispatcher`. An event has no argument unless one is named.
enum class EventType {
  LanguageChanged = -5,
  None = 0,
  GdprChanged,
  MopubInitialized,
  RewardedAvailabilityChanged,
  AdsAudioStart,
  AdsAudioFinish,
  FirstMoveTutorialCompleted,
  ReceivedRewardAd,
  PurchaseStart,    ///< With the product id.
  PurchaseSuccess,  ///< With the product id.
  PurchaseFinish,   ///< With the product id.
  IapRestoreStart,
  IapRestoreFinish,
  Bootstraped,
  GoldChanged,
  LevelChanged,
  XpChanged,
  BulbChanged,
  DiamondChanged,
  CellChanged,
  CellGoldBoostChanged,
  BuyBulb,
  BuildingLit,  ///< With the `Building`.
  OpenBuildingPopup,
  CloseBuildingPopup,
  BuildingUnlockable,  ///< With the `Building`.
  BuildingUnlocked,    ///< With the `Building`.
  Prestige,
  OpenBoosterPopup,
  OpenPrestigePanel,
  CloseBoosterPopup,
  LockUIChanged,
  OpenUpgradePopup,
  PrestigePlusplus,
  OnBuyBooster,  ///< With the booster.
  OnBeginTutorialBooster,
  OnBuyBoosterAutoColelct,
  ClosePrestigePanel,
  SkinAvailable,  ///< With the skin.
  SkinUnlocked,   ///< With the skin.
  SkinBuyBtnClicked,
  CloseUpgradePopup,
  TicketChanged,
  CandiesChanged,
  RewardLanded,  ///< The last icon of a flying reward reached its counter.
};

}  // namespace Pellum
