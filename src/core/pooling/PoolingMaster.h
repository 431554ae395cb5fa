#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "core/pooling/PrefabProfile.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace wex::pooling {

using SpawnListener = engine::Event<engine::SceneObject&>;
using DispawnListener = SpawnListener;

/// For components that must know when their object comes out of the pool.
class ISpawnHandler {
public:
  virtual ~ISpawnHandler() = default;
  virtual void OnSpawn() = 0;
};

/// For components that must know when their object is about to go back.
class IDespawnHandler {
public:
  virtual ~IDespawnHandler() = default;
  virtual void OnDespawn() = 0;
};

/// Lends out copies of templates and takes them back. Idle copies die with the scene.
class PoolingMaster {
public:
  /// Happens by itself on first use. With `force`, every pool and subscription is forgotten.
  static void Init(const PoolingMasterSetting* settings, bool force);
  /// Does nothing when the template already has a pool.
  static void AddProfile(engine::SceneObject& prefab, std::optional<PrefabProfile> profile = {});

  /// The copy that has been idle longest, else a new one.
  static engine::SceneObject& Spawn(engine::SceneObject& prefab, engine::SceneObject* parent = nullptr,
                                    bool worldPositionStays = false);
  template <class Part>
    requires std::is_base_of_v<engine::Component, Part>
  static Part& Spawn(Part& prefab, engine::SceneObject* parent = nullptr, bool worldPositionStays = false) {
    return *Spawn(prefab.Owner(), parent, worldPositionStays).template Get<Part>();
  }
  /// None when no profile has this name.
  static engine::SceneObject* Spawn(std::string_view name, engine::SceneObject* parent = nullptr,
                                    bool worldPositionStays = false);

  /// An object that is not the pool's is destroyed; one that is already idle is left alone.
  static void Despawn(engine::SceneObject& object);
  /// After `delay` seconds of game time, unless it is despawned sooner.
  static void Despawn(engine::SceneObject& object, float delay);
  static void Despawn(engine::Component& component) { Despawn(component.Owner()); }
  static void Despawn(engine::Component& component, float delay) { Despawn(component.Owner(), delay); }

  static inline SpawnListener onSpawn;
  static inline DispawnListener onDispawn;
};

}  // namespace wex::pooling
