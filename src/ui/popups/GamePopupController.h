#pragma once

#include <string>

#include "core/numbers/SecuredDouble.h"
#include "core/popups/AbstractPopupController.h"

class Building;
struct OfflineOffer;

/// The layer of the game's screens. With none open, the back key asks whether to quit.
class GamePopupController : public AbstractPopupController {
public:
  static void Register(engine::Registry& types);

  /// None until the city's scene has created it.
  static GamePopupController* Instance() { return instance; }

  void ShowBuildingPopup(Building& building);
  void ShowPrestigePopup();
  void ShowOfflinePopup(const OfflineOffer& data);
  /// Credits the gold at once, and shows it with its counter waiting for Collect.
  void ShowGoldDoubled(SecuredDouble bonus);
  /// `location` is where the shop scrolls to, such as "#Candies-Offers".
  void ShowShopPopup(const std::string& location = {});
  void ShowSupport();
  void ShowMoreGames();
  void ShowNotice(const std::string& description);
  void ShowNotEnoughGemNotice();

private:
  void OnCreate() override;
  bool OnNoPopupToDismiss() override;

  static inline engine::Handle<GamePopupController> instance;
};
