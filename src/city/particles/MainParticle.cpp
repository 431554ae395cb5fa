/*
 * Puts pooled copies of effect prefabs into the scene beneath this component's object. The
 * particle spawners share Place, which takes a copy from the pool and moves it to the given
 * position. The gold label takes its own path: it is filled in, reset, tweened upwards while it
 * fades, and handed back to the pool when the tween completes.
 */
#include "city/particles/MainParticle.h"

#include "core/pooling/PoolingMaster.h"
#include "engine/format/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Text.h"

using engine::Vec3;
using wex::pooling::PoolingMaster;

void MainParticle::Register(engine::Registry& types) {
  types.Class<MainParticle, engine::Component>("MainParticle")
      .Field("buildingFullyLitParticle", &MainParticle::buildingFullyLitParticle)
      .Field("autoCollectGoldPrefab", &MainParticle::autoCollectGoldPrefab)
      .Field("giantBulbEnterBuildingParticle", &MainParticle::giantBulbEnterBuildingParticle)
      .Field("bulbEnterBuildingParticle", &MainParticle::bulbEnterBuildingParticle)
      .Field("fireworkParticle", &MainParticle::fireworkParticle)
      .Field("buildingEvolved", &MainParticle::buildingEvolved)
      .Field("buildingEvolved2", &MainParticle::buildingEvolved2);
}

// Sets the position and nothing else, and returns the copy so that a caller can adjust it further,
// as the evolved effect does with its scale.
engine::SceneObject& MainParticle::Place(engine::ParticleSystem& effect, Vec3 position) {
  engine::SceneObject& copy = PoolingMaster::Spawn(effect.Owner(), &Owner());
  copy.SetPosition(position);
  return copy;
}

void MainParticle::SpawnBuildingFullyLitParticle(Vec3 position) {
  Place(*buildingFullyLitParticle, position);
}

// Both scales are assigned outright, not multiplied, so whatever scale a reused copy had last time
// does not matter.
void MainParticle::SpawnBuildingEvolvedParticle(Vec3 positionTop, Vec3 positionBot, float scale) {
  Place(*buildingEvolved, positionTop).SetLocalScale(Vec3(scale));
  Place(*buildingEvolved2, positionBot).SetLocalScale(Vec3(scale));
}

void MainParticle::SpawnBulbEnterBuildingEffect(Vec3 position) {
  Place(*bulbEnterBuildingParticle, position);
}

void MainParticle::SpawnGiantBulbEnterBuildingEffect(Vec3 position) {
  Place(*giantBulbEnterBuildingParticle, position);
}

void MainParticle::SpawnFireworkParticle(Vec3 position) { Place(*fireworkParticle, position); }

void MainParticle::SpawnAutoCollectGoldEffect(Vec3 position, SecuredDouble value) {
  constexpr float rise = 3;
  constexpr float seconds = 0.7f;
  engine::Text& text = PoolingMaster::Spawn(*autoCollectGoldPrefab, &Owner());
  text.SetText(engine::Format("${0:0.#}", value));
  text.Owner().SetPosition(position);
  text.Owner().SetRotation(autoCollectGoldPrefab->Owner().Rotation());
  // The previous flight left a reused label at alpha 0, so it must be made opaque again.
  text.SetAlpha(1);
  // A tween left on a reused label would pull against the new one.
  engine::Tween::Kill(text);
  // Rise and fade share the 0.7 seconds: a label placed at y 2 reaches 5 just as it turns
  // invisible.
  engine::Tween(text).MoveY(position.y + rise, seconds).With().Fade(text, 0, seconds).OnComplete([&text] {
    PoolingMaster::Despawn(text);
  });
}
