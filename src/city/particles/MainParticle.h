/*
 * Gives the city one shared place to ask for a visual effect at a position. The particle effects
 * differ in little but the prefab they copy, while the gold effect also shows an amount.
 */
#pragma once

#include "core/numbers/SecuredDouble.h"
#include "core/wiring/Singleton.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

/// Sets off the city's effects. They come from the pool, and return to it by themselves.
class MainParticle : public Singleton<MainParticle> {
public:
  static void Register(engine::Registry& types);

  void SpawnBuildingFullyLitParticle(engine::Vec3 position);
  // Sets off two effects together, one at each position, both with `scale` on all three axes.
  void SpawnBuildingEvolvedParticle(engine::Vec3 positionTop, engine::Vec3 positionBot, float scale);
  void SpawnBulbEnterBuildingEffect(engine::Vec3 position);
  void SpawnGiantBulbEnterBuildingEffect(engine::Vec3 position);
  void SpawnFireworkParticle(engine::Vec3 position);
  void SpawnAutoCollectGoldEffect(engine::Vec3 position, SecuredDouble value);

private:
  engine::SceneObject& Place(engine::ParticleSystem& effect, engine::Vec3 position);

  engine::Handle<engine::ParticleSystem> buildingFullyLitParticle;
  // Held by its Text, since the spawner writes the amount and fades it; it does not go through
  // Place.
  engine::Handle<engine::Text> autoCollectGoldPrefab;
  engine::Handle<engine::ParticleSystem> giantBulbEnterBuildingParticle;
  engine::Handle<engine::ParticleSystem> bulbEnterBuildingParticle;
  engine::Handle<engine::ParticleSystem> fireworkParticle;
  engine::Handle<engine::ParticleSystem> buildingEvolved;
  engine::Handle<engine::ParticleSystem> buildingEvolved2;
};
