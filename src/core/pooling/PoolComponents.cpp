#include "core/pooling/PoolComponents.h"

#include "engine/reflection/Registry.h"

namespace wex::pooling {

void PoolingMasterSetting::Register(engine::Registry& types) {
  types.Class<PrefabProfile>("wex.pooling.PrefabProfile")
      .Field("Prefab", &PrefabProfile::prefab)
      .Field("name", &PrefabProfile::name)
      .Field("AllowGrow", &PrefabProfile::allowGrow)
      .Field("PoolSize", &PrefabProfile::poolSize)
      .Field("PreloadQty", &PrefabProfile::preloadQty);
  types.Class<PoolingMasterSetting, engine::Asset>("wex.pooling.PoolingMasterSetting")
      .Field("hideInHierarchy", &PoolingMasterSetting::hideInHierarchy)
      .Field("PrefabProfiles", &PoolingMasterSetting::prefabProfiles);
}

void PrefabHandler::Register(engine::Registry& types) {
  types.Class<PrefabHandler, engine::Component>("wex.pooling.PrefabHandler");
}

void DespawnTimer::Register(engine::Registry& types) {
  types.Class<DespawnTimer, engine::Component>("wex.pooling.DespawnTimer")
      .Field("delayForDespawn", &DespawnTimer::delayForDespawn);
}

void PoolingMasterLoader::Register(engine::Registry& types) {
  types.Class<PoolingMasterLoader, engine::Component>("wex.pooling.PoolingMasterLoader")
      .Field("setting", &PoolingMasterLoader::setting);
}

void PoolingMasterLoader::OnCreate() {
  PoolingMaster::Init(setting, true);
  Owner().Destroy();
}

}  // namespace wex::pooling
