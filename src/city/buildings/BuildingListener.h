#pragma once

#include "economy/cities/CitySelectors.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

/// Makes its calls once, as soon as a chosen building is lit.
class BuildingListener : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnEnable() override;
  void OnDisable() override;
  void Check();

  BuildingSelector building;
  engine::Callbacks<> onFullyLit;
};
