#pragma once

#include "core/input/ITapable.h"
#include "engine/scene/Component.h"

/// The cash over a building whose income is ready.
class BuildingCollectButton : public engine::Component, public ITapable {
public:
  static void Register(engine::Registry& types);

  void OnTapped() override;
};
