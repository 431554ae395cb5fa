#pragma once

#include "economy/boosters/GlobalPrice.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Sprite.h"

/// Greys the image of a button that cannot be used or afforded.
///
/// A button with a price greys itself whenever the balance of that currency falls short of it, and
/// turns back as the balance grows, whatever the currency. Screens only say what it costs:
///
///     ButtonFace: {price: [Diamond, 5]}
///     DataBinder: {Cost.Cost: Element.diamond}
class ButtonFace : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// Changes the look alone, for a button that still answers, say with the price.
  bool Affordable() const { return affordable; }
  void SetAffordable(bool value);
  /// Also switches the button beside it.
  void SetAvailable(bool value);

  /// Nothing, or free, is always within reach.
  const GlobalPrice& Price() const { return price; }
  void SetPrice(const GlobalPrice& value);
  /// The amount alone, in the currency that the data gives.
  SecuredDouble Cost() const { return price.value; }
  void SetCost(SecuredDouble value) { SetPrice({price.currency, value}); }

private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  void Listen();

  bool affordable = true;
  bool enabled = false;
  GlobalPrice price;
  engine::Sprite* normal = nullptr;
  engine::Sprite* grey = nullptr;
};
