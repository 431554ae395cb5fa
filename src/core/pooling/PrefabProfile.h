#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace wex::pooling {

/// How the copies of one template are pooled.
struct PrefabProfile {
  static PrefabProfile Build(engine::SceneObject& original) { return {.prefab = &original}; }

  PrefabProfile& SetPoolSize(int size) {
    poolSize = size;
    preloadQty = std::min(preloadQty, size);
    return SetAllowGrow(false);
  }
  PrefabProfile& SetPreload(int count) {
    preloadQty = std::min(count, poolSize);
    return *this;
  }
  PrefabProfile& SetAllowGrow(bool value) {
    allowGrow = value;
    return *this;
  }

  engine::Handle<engine::SceneObject> prefab;
  std::string name;       ///< Optional; `Spawn` takes it in place of the template.
  bool allowGrow = true;  ///< Else no more than `poolSize` idle objects are kept.
  int poolSize = 0;
  int preloadQty = 0;
};

/// The pools to set up in advance.
class PoolingMasterSetting : public engine::Asset {
public:
  static void Register(engine::Registry& types);

  bool hideInHierarchy = false;  ///< A hint for tools that list the scene.
  std::vector<PrefabProfile> prefabProfiles;
};

}  // namespace wex::pooling
