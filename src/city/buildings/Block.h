#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BlockData;
class Building;
class BuildingData;
class City;
class UnlockBlock;

namespace engine {
class BoxCollider;
class ParticleSystem;
}  // namespace engine

/// The view of a block: its buildings, the fog and the price over it while it is locked, and its firework.
class Block : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Init(::City& owner);
  void Show() { Show(*data); }
  /// Brings the view in line with the model.
  void Show(BlockData& shown);
  /// Pays for the block; false when it is already open or too dear.
  bool Unlock();
  void PlayFirework();

  bool HasData() const { return data; }
  BlockData& Data() const { return *data; }
  ::City& City() const { return *city; }
  ::UnlockBlock* UnlockBlock() const { return unlockBlock; }
  const std::vector<engine::Handle<Building>>& Buildings() const { return buildings; }
  std::vector<BuildingData*> BuildingDatas() const;
  Building* FirstBuilding() const;
  engine::BoxCollider& BoxCollider() const;
  /// The middle of the block, on the ground.
  engine::Vec3 Center() const;
  bool Foggy() const { return fog->ActiveSelf(); }

private:
  void OnUnlocked();
  void OnLit();
  void LiftFog();
  void SetFogStrength(float strength);

  engine::Handle<BlockData> data;
  engine::Handle<::UnlockBlock> unlockBlock;
  engine::Handle<engine::ParticleSystem> completedFirework;
  engine::Handle<engine::SceneObject> fog;          ///< Holds quads of the light map.
  std::vector<engine::Handle<Building>> buildings;  ///< Found below the block.
  engine::Handle<::City> city;
  bool fireWorkFiring = false;
};
