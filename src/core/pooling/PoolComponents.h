#pragma once

#include "core/pooling/PoolingMaster.h"

namespace wex::pooling {

/// Marks a copy as the pool's.
class PrefabHandler : public engine::Component, public IDespawnHandler {
public:
  static void Register(engine::Registry& types);

  void OnDespawn() override { StopAllRoutines(); }

  engine::Handle<engine::SceneObject> prefab;
  bool idle = false;
};

/// Gives its object back a while after it was spawned.
class DespawnTimer : public engine::Component, public ISpawnHandler {
public:
  static void Register(engine::Registry& types);

  void OnSpawn() override { PoolingMaster::Despawn(*this, delayForDespawn); }

private:
  float delayForDespawn = 1;
};

/// Starts the pool afresh from a setting, then destroys its own object.
class PoolingMasterLoader : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnCreate() override;

  engine::Handle<PoolingMasterSetting> setting;
};

}  // namespace wex::pooling
