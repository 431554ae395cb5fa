#pragma once

#include <functional>

#include "core/popups/AbstractPopupController.h"

class AbstractIAPPack;

/// The layer above the game's own screens, for offers and announcements.
class TopPopupController : public AbstractPopupController {
public:
  static void Register(engine::Registry& types);

  static TopPopupController* Instance();

  /// Does nothing while another pack is on the layer.
  void ShowIAPPackPopup(AbstractIAPPack& pack);
  void ShowSpecialOfferPopup();
  void ShowHalloweenPopup();
  void ShowAppTrackingPopup(std::function<void()> callback);

private:
  void OnCreate() override;

  static inline engine::Handle<TopPopupController> instance;
};
