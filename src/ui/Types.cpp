/*
 * Passes one registry to the static `Register` methods of the interface's classes, group by group,
 * in a single unconditional run. Classes such as `BoosterButton` and `BuildingPopup` describe
 * themselves there: they give their name as text, their bases, and pointers to their fields,
 * properties and methods. Nothing is kept here between calls. One call can cover several classes,
 * so the list is shorter than the set of types it registers.
 */
#include "ui/Types.h"

#include "ui/boosters/BoosterButton.h"
#include "ui/boosters/BoosterPopup.h"
#include "ui/boosters/BoosterTab.h"
#include "ui/boosters/TabPopup.h"
#include "ui/buildings/BuildingCollectButton.h"
#include "ui/buildings/BuildingPopup.h"
#include "ui/buildings/UnlockBlock.h"
#include "ui/gates/LockUI.h"
#include "ui/gates/ProgressGates.h"
#include "ui/hud/BulbBuyButton.h"
#include "ui/hud/CandyRushButton.h"
#include "ui/hud/CapacityUI.h"
#include "ui/hud/Footer.h"
#include "ui/hud/HeaderUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/RightPanel.h"
#include "ui/hud/UI.h"
#include "ui/king/BulbKingPopup.h"
#include "ui/king/BulbKingUI.h"
#include "ui/offers/ClearOfHud.h"
#include "ui/offers/VideoNotification.h"
#include "ui/offers/VideoQuickUpgrade.h"
#include "ui/offers/VisitBlockButton.h"
#include "ui/offline/GoldDoubledPopup.h"
#include "ui/offline/OfflineGoldPopup.h"
#include "ui/pickups/FairyPopup.h"
#include "ui/pickups/FlyContainer.h"
#include "ui/pickups/GiftBoxPopup.h"
#include "ui/pickups/Present.h"
#include "ui/pickups/WanderingBox.h"
#include "ui/popups/GamePopupController.h"
#include "ui/popups/LikeGamePopup.h"
#include "ui/popups/NoticePopup.h"
#include "ui/popups/TopPopupController.h"
#include "ui/power_ups/PowerUpDataProvider.h"
#include "ui/power_ups/PowerupShowing.h"
#include "ui/power_ups/VideoGoldPanel.h"
#include "ui/power_ups/VideoPowerupPanel.h"
#include "ui/power_ups/x2PowerSpeedPanel.h"
#include "ui/prestige/PrestigeButton.h"
#include "ui/prestige/PrestigePanel.h"
#include "ui/prestige/PrestigePopup.h"
#include "ui/prestige/PrestigePreviewCamera.h"
#include "ui/rewards/RewardPopup.h"
#include "ui/rewards/TopUIEffect.h"
#include "ui/seasons/ChristmasPopup.h"
#include "ui/seasons/ChristmasPresent.h"
#include "ui/seasons/HalloweenPopup.h"
#include "ui/settings/GameInfoPopup.h"
#include "ui/settings/LanguageChoice.h"
#include "ui/settings/QuitGamePopup.h"
#include "ui/settings/SettingElement.h"
#include "ui/settings/SettingPopup.h"
#include "ui/skins/ListSkinView.h"
#include "ui/skins/UISkinItemView.h"
#include "ui/statistics/SummaryEntry.h"
#include "ui/statistics/SummaryPanel.h"
#include "ui/travel/TravelScreens.h"
#include "ui/tutorial/FirstSteps.h"
#include "ui/tutorial/PopupSteps.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialPointer.h"
#include "ui/upgrades/UpgradeLocker.h"
#include "ui/upgrades/UpgradePopup.h"
#include "ui/upgrades/UrgentUpgradeButton.h"
#include "ui/upgrades/UrgentUpgradeController.h"
#include "ui/wheel/SpinItem.h"
#include "ui/wheel/SpinPopup.h"
#include "ui/wheel/SpinPopupButton.h"
#include "ui/widgets/ButtonFace.h"
#include "ui/widgets/ButtonShaking.h"
#include "ui/widgets/FlexibleGridLayoutGroup.h"
#include "ui/widgets/HoldButton.h"
#include "ui/widgets/LanguageChangeObject.h"
#include "ui/widgets/LayoutHelpers.h"
#include "ui/widgets/RPBlockSetter.h"
#include "ui/widgets/RippleBase.h"
#include "ui/widgets/RippleButton.h"
#include "ui/widgets/ScrollbarFader.h"
#include "ui/widgets/SuperImage.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/TapTapButton.h"
#include "ui/widgets/TappableButton.h"
#include "ui/widgets/TextEffects.h"
#include "ui/widgets/TimeFormatter.h"
#include "ui/widgets/ValueSetter.h"
#include "ui/widgets/VideoButtons.h"

// The calls are written out by hand, so a class gets into the registry from here either by a line
// of its own or through the `Register` of another class. As `Register` is a static member, it can
// take pointers to private members, such as `bgImage` in `BoosterButton`. There is no check here
// for a second run with the same registry.
void RegisterUiTypes(engine::Registry& types) {
  // In the city
  BuildingCollectButton::Register(types);
  UnlockBlock::Register(types);

  // Popup layers
  GamePopupController::Register(types);
  TopPopupController::Register(types);
  NoticePopup::Register(types);
  RewardPopup::Register(types);
  TopUIEffect::Register(types);

  // Head-up display
  MainUI::Register(types);
  HeaderUI::Register(types);
  Footer::Register(types);
  RightPanel::Register(types);
  UI::Register(types);
  UpgradeButton::Register(types);
  BulbBuyButton::Register(types);
  CapacityUI::Register(types);
  CandyRushButton::Register(types);
  SummaryEntry::Register(types);
  SummaryPanel::Register(types);
  // `BuildingPopup` names `Popup` as its base, which has no line of its own in this list. It
  // registers handlers such as `OnPointerDown` and `OnGoldChanged` as text, so a method renamed in
  // the code has to keep its registered name for whatever looks it up by that name.
  BuildingPopup::Register(types);
  Journey::Register(types);

  // Upgrades and skins
  UpgradeLocker::Register(types);
  UpgradePopup::Register(types);
  UpgradePopupButton::Register(types);
  UrgentUpgradeButton::Register(types);
  UrgentUpgradeController::Register(types);
  ListSkinView::Register(types);
  UISkinItemView::Register(types);

  // Boosters and prestige
  TabPopup::Register(types);
  // The line above has by now registered `TabPopup`, which is named here as the base class. It
  // added `Tab` and `TabButton` as well, the bases that the booster page and its button name
  // further down. With this order a base is known before the classes derived from it.
  BoosterPopup::Register(types);
  // Shares a header with `BoosterPopup` but is not covered by the `Register` of that class, so it
  // needs this line.
  BoosterPopupButton::Register(types);
  // Covers three classes: `BoosterTab`, `BoosterTabButton` and `BoosterTabButtonNotify`. There are
  // no separate lines for the last two.
  BoosterTab::Register(types);
  // The row that `BoosterTab` copies. Its own code sets neither its colours nor its dummy booster,
  // so they have to come in through the fields registered here.
  BoosterButton::Register(types);
  PrestigeButton::Register(types);
  PrestigePanel::Register(types);
  PrestigePopup::Register(types);
  PrestigePreviewCamera::Register(types);

  // Offline gold
  OfflineGoldPopup::Register(types);
  GoldDoubledPopup::Register(types);

  // Gates
  LockUI::Register(types);
  ProgressGate::Register(types);

  // Widgets
  RippleBase::Register(types);
  RippleButton::Register(types);
  HoldButton::Register(types);
  ButtonFace::Register(types);
  ButtonShaking::Register(types);
  TappableButton::Register(types);
  TapTapButton::Register(types);
  TextChangeColor::Register(types);
  CompoundAnim::Register(types);
  Dummify::Register(types);
  ForceBuildLayout::Register(types);
  LayoutForceRebuild::Register(types);
  LayoutRefresh::Register(types);
  FlexibleGridLayoutGroup::Register(types);
  LanguageChangeObject::Register(types);
  RPBlockSetter::Register(types);
  ScrollbarFader::Register(types);
  SuperImage::Register(types);
  Switcher::Register(types);
  ValueSetter::Register(types);
  TimeFormatter::Register(types);

  // Settings
  SettingElement::Register(types);
  SettingPopup::Register(types);
  GameInfoPopup::Register(types);
  LanguageChoice::Register(types);
  // The header of this one is among the popups, not the settings: the groups here do not always
  // follow the folders.
  LikeGamePopup::Register(types);
  QuitGamePopup::Register(types);

  // Video buttons
  VideoHandler::Register(types);
  VideoButton::Register(types);
  VideoListener::Register(types);
  VideoButtonFlexible::Register(types);

  // The wheel
  SpinItem::Register(types);
  SpinPopup::Register(types);
  SpinPopupButton::Register(types);

  // Power-ups
  PowerUpDataProvider::Register(types);
  PowerupShowing::Register(types);
  VideoPowerupPanel::Register(types);
  x2PowerSpeedPanel::Register(types);
  VideoGoldPanel::Register(types);

  // The king
  BulbKingUI::Register(types);
  BulbKingPopup::Register(types);

  // Offers
  VideoNotification::Register(types);
  VideoQuickUpgrade::Register(types);
  ClearOfHud::Register(types);
  VisitBlockButton::Register(types);

  // Pickups
  FlyContainer::Register(types);
  FairyPopup::Register(types);
  WanderingBox::Register(types);
  Present::Register(types);
  GiftBoxPopup::Register(types);

  // Seasons
  ChristmasPopup::Register(types);
  // Seasonal classes are registered at any time of year, as nothing here tests for a season.
  ChristmasPresent::Register(types);
  HalloweenPopup::Register(types);

  // The tutorial
  TutorialManager::Register(types);
  TutorialPointer::Register(types);
  BaseTutorial::Register(types);
  TutorialSpawnBulb::Register(types);
  TutorialAtBuilding::Register(types);
  TutorialUpgradeBulb::Register(types);
  TutorialInTwoStages::Register(types);
  TutorialBooster::Register(types);
  TutorialPrestige::Register(types);
  TutorialCell::Register(types);
  TutorialBuySkin::Register(types);
}
