#pragma once

#include "city/walkers/BulbBaked.h"
#include "core/input/ITapable.h"

namespace Objects {

/// Haunts the streets at Halloween, and gives candies to whoever catches it in time.
class ScaryBulbBaked : public BulbBaked, public ITapable {
public:
  static void Register(engine::Registry& types);

  std::string ActiveSkinKey() const override;
  float EffectiveSpeed() const override { return Speed(); }
  static float ScaryBulbLifeTime();

  void OnSpawn() override;
  void OnTapped() override;
  void StopDespawnRoutine() { despawnRoutine.Stop(); }

private:
  engine::RoutineHandle despawnRoutine;
};

}  // namespace Objects
