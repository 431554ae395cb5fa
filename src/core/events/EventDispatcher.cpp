/*
 * Gives the events of the bus their names and holds the one dispatcher that the game shares. The
 * names link data to code: an EventListener entry stores its event as text, which is parsed into
 * an EventType before subscribing, and an incoming event is turned back into its name to find the
 * entries it concerns. The dispatching itself is inherited from PriorityEventDispatcher.
 */
#include "core/events/EventDispatcher.h"

#include "engine/reflection/Registry.h"

void EventDispatcher::Register(engine::Registry& types) {
  using enum Pellum::EventType;
  // Each text repeats its enumerator letter for letter, including spellings such as
  // OnBuyBoosterAutoColelct. Wired data refers to events by these texts, so renaming one here
  // means changing the data that uses it too. A new event needs a line here as well as in the enum
  // before data can name it. The numbers are free to move: an event inserted before GoldChanged
  // shifts its value, but not its name.
  types.EnumValues<Pellum::EventType>("Pellum.EventType",
                                      {
                                          {"LanguageChanged", LanguageChanged},
                                          {"None", None},
                                          {"GdprChanged", GdprChanged},
                                          {"MopubInitialized", MopubInitialized},
                                          {"RewardedAvailabilityChanged", RewardedAvailabilityChanged},
                                          {"AdsAudioStart", AdsAudioStart},
                                          {"AdsAudioFinish", AdsAudioFinish},
                                          {"FirstMoveTutorialCompleted", FirstMoveTutorialCompleted},
                                          {"ReceivedRewardAd", ReceivedRewardAd},
                                          {"PurchaseStart", PurchaseStart},
                                          {"PurchaseSuccess", PurchaseSuccess},
                                          {"PurchaseFinish", PurchaseFinish},
                                          {"IapRestoreStart", IapRestoreStart},
                                          {"IapRestoreFinish", IapRestoreFinish},
                                          {"Bootstraped", Bootstraped},
                                          {"GoldChanged", GoldChanged},
                                          {"LevelChanged", LevelChanged},
                                          {"XpChanged", XpChanged},
                                          {"BulbChanged", BulbChanged},
                                          {"DiamondChanged", DiamondChanged},
                                          {"CellChanged", CellChanged},
                                          {"CellGoldBoostChanged", CellGoldBoostChanged},
                                          {"BuyBulb", BuyBulb},
                                          {"BuildingLit", BuildingLit},
                                          {"OpenBuildingPopup", OpenBuildingPopup},
                                          {"CloseBuildingPopup", CloseBuildingPopup},
                                          {"BuildingUnlockable", BuildingUnlockable},
                                          {"BuildingUnlocked", BuildingUnlocked},
                                          {"Prestige", Prestige},
                                          {"OpenBoosterPopup", OpenBoosterPopup},
                                          {"OpenPrestigePanel", OpenPrestigePanel},
                                          {"CloseBoosterPopup", CloseBoosterPopup},
                                          {"LockUIChanged", LockUIChanged},
                                          {"OpenUpgradePopup", OpenUpgradePopup},
                                          {"PrestigePlusplus", PrestigePlusplus},
                                          {"OnBuyBooster", OnBuyBooster},
                                          {"OnBeginTutorialBooster", OnBeginTutorialBooster},
                                          {"OnBuyBoosterAutoColelct", OnBuyBoosterAutoColelct},
                                          {"ClosePrestigePanel", ClosePrestigePanel},
                                          {"SkinAvailable", SkinAvailable},
                                          {"SkinUnlocked", SkinUnlocked},
                                          {"SkinBuyBtnClicked", SkinBuyBtnClicked},
                                          {"CloseUpgradePopup", CloseUpgradePopup},
                                          {"TicketChanged", TicketChanged},
                                          {"CandiesChanged", CandiesChanged},
                                          {"RewardLanded", RewardLanded},
                                      });
}

EventDispatcher& EventDispatcher::Instance() {
  // Built on the first call and kept until the program ends, so listeners carry over from one
  // scene to the next. A component that is to fall silent while disabled must remove its own, as
  // EventListener does. Handlers of a destroyed owner are cleared out when the next listener is
  // added for the same event.
  static EventDispatcher instance;
  return instance;
}
