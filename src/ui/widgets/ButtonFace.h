#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Sprite.h"

/// Greys the image of a button that cannot be used or afforded.
class ButtonFace : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// Changes the look alone, for a button that still answers, say with the price.
  bool Affordable() const { return affordable; }
  void SetAffordable(bool value);
  /// Also switches the button beside it.
  void SetAvailable(bool value);

private:
  void OnEnable() override { SetAffordable(affordable); }

  bool affordable = true;
  engine::Sprite* normal = nullptr;
  engine::Sprite* grey = nullptr;
};
