#pragma once

#include "engine/scene/Component.h"

class BulbBuyButton;

/// The bottom bar: the bulb button, and the buttons of the seasons.
class Footer : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void ShowHalloweenPopup();
  void ShowChristmasPopup();
  /// Turns the camera to the first building that costs candies.
  void FocusHalloweenBuilding();
  void OnGoldChanged();

  engine::Handle<BulbBuyButton> bulbBuyButton;
};
