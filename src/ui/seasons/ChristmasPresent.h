#pragma once

#include "ui/pickups/WanderingBox.h"

namespace engine {
class BoxCollider;
}

/// The present that wanders the city at Christmas, and opens the Christmas popup.
class ChristmasPresent final : public WanderingBox {
public:
  static void Register(engine::Registry& types);

  void OnEventActivated() { Show(); }
  /// A present that is already out stays where it is.
  void Setup(bool active);
  void Show() override;
  void OnTapped() override;

private:
  void OnCreate() override { Hide(); }

  engine::Handle<engine::BoxCollider> boundingBox;
};
