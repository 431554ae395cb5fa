#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class ButtonFace;
class RoyalBoosterFinal;
struct ShopBoostTimeTravel;

/// A row of the shop that spends diamonds on a boost.
class BoostButton : public engine::Component {
public:
  static void Register(engine::Registry& types);

protected:
  engine::Handle<engine::Text> gemCost;
  engine::Handle<ButtonFace> costFace;  ///< Greys the cost while the diamonds fall short.
  engine::Handle<engine::Text> description;
};

/// Pays at once what the city would earn in some hours.
class BoostTimeTravelButton final : public BoostButton {
public:
  static void Register(engine::Registry& types);

  void Setup(const ShopBoostTimeTravel& value);
  void UpdateUI();
  void OnClick();
  bool EnoughDiamond() const;

private:
  const ShopBoostTimeTravel* boost = nullptr;
};

/// Buys one of the city's royal boosters, for good.
class BoostRoyalButton final : public BoostButton {
public:
  static void Register(engine::Registry& types);

  void Setup(RoyalBoosterFinal& value);
  void UpdateUI();
  void OnClick();
  bool EnoughDiamond() const;
  bool IsActivated() const;

private:
  engine::Handle<RoyalBoosterFinal> boost;
  engine::Handle<engine::SceneObject> activatedText;
  engine::Handle<engine::SceneObject> costContainer;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Image> bg;
  engine::Sprite* activatedSprite = nullptr;
  engine::Sprite* normalSprite = nullptr;
};

/// Opens the shop.
class ShopButton final : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void OpenShop() const;
};
