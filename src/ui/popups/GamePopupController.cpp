/*
 * Gives the game's screens named entry points, which bindings and other code can call without
 * knowing the popup classes. Most of them pick a popup type and hand its data to the inherited
 * Show. The controller makes itself reachable through Instance() when it is created.
 */
#include "ui/popups/GamePopupController.h"

#include "analytics/support/SupportPopup.h"
#include "city/buildings/Building.h"
#include "core/localisation/T.h"
#include "engine/reflection/Registry.h"
#include "monetisation/promotion/CPPopup.h"
#include "monetisation/shop/ShopPopup.h"
#include "ui/buildings/BuildingPopup.h"
#include "ui/offline/GoldDoubledPopup.h"
#include "ui/offline/OfflineGoldPopup.h"
#include "ui/popups/NoticePopup.h"
#include "ui/prestige/PrestigePopup.h"
#include "ui/settings/QuitGamePopup.h"

void GamePopupController::Register(engine::Registry& types) {
  types.Class<GamePopupController, AbstractPopupController>("GamePopupController")
      .Method("ShowBuildingPopup", &GamePopupController::ShowBuildingPopup)
      .Method("ShowPrestigePopup", &GamePopupController::ShowPrestigePopup)
      .Method("ShowGoldDoubled", &GamePopupController::ShowGoldDoubled)
      .Method("ShowShopPopup", &GamePopupController::ShowShopPopup)
      .Method("ShowSupport", &GamePopupController::ShowSupport)
      .Method("ShowMoreGames", &GamePopupController::ShowMoreGames)
      .Method("ShowNotice", &GamePopupController::ShowNotice)
      .Method("ShowNotEnoughGemNotice", &GamePopupController::ShowNotEnoughGemNotice);
}

void GamePopupController::ShowBuildingPopup(Building& building) { Show<BuildingPopup>(true, building); }

void GamePopupController::ShowPrestigePopup() { Show<PrestigePopup>(); }

void GamePopupController::ShowOfflinePopup(const OfflineOffer& data) { Show<OfflineGoldPopup>(true, data); }

// Goes through Grant instead of Show, since this popup comes with a payment.
void GamePopupController::ShowGoldDoubled(SecuredDouble bonus) { GoldDoubledPopup::Grant(bonus); }

void GamePopupController::ShowShopPopup(const std::string& location) {
  // Without a location the shop gets an empty Value, which is not the same as a Value holding an
  // empty string.
  Show<ShopPopup>(true, location.empty() ? engine::Value() : engine::Value(location));
}

void GamePopupController::ShowSupport() { Show<SupportPopup>(); }

void GamePopupController::ShowMoreGames() { Show<CPPopup>(); }

void GamePopupController::ShowNotice(const std::string& description) { Show<NoticePopup>(true, description); }

// Translated here, because NoticePopup writes the text that it is given as it stands.
void GamePopupController::ShowNotEnoughGemNotice() { ShowNotice(T::_("Shop/Not enough diamond")); }

void GamePopupController::OnCreate() {
  AbstractPopupController::OnCreate();
  // Instance() only reads this handle and does not search the world, so callers that may run
  // earlier have to check for null.
  instance = this;
}

bool GamePopupController::OnNoPopupToDismiss() {
  Show<QuitGamePopup>();
  return true;
}
