#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

/// Holds the game's single design assets, so that they are loaded, and checked, with the launch scene.
class ResourcesProxy : public engine::Component {
public:
  static void Register(engine::Registry& types);
  static ResourcesProxy* Instance();

private:
  void OnCreate() override;

  static inline engine::Handle<ResourcesProxy> instance;

  engine::Handle<engine::Asset> cities;
  engine::Handle<engine::Asset> localizer;
  engine::Handle<engine::Asset> spinItemManager;
  engine::Handle<engine::Asset> skinManager;
  engine::Handle<engine::Asset> cpSettings;
  engine::Handle<engine::Asset> iapPackManager;
  engine::Handle<engine::Asset> eventManager;
};
