#pragma once

#include <string>
#include <vector>

#include "city/walkers/Bulb.h"

class BulbKingController;
class BulbModelStoreAnimator;
class BulbVehicle;

namespace engine {
class ParticleSystem;
}

/// The bulb king. He drops onto his throne, waits to be summoned, and carries a great deal of light.
class GiantBulb : public Bulb {
public:
  enum class KingState { None, Fall, OnThrone, Jump, Walk };

  static void Register(engine::Registry& types);

  KingState State() const { return state; }
  /// The monument that brought him.
  BulbKingController* KingController() const { return kingController; }
  void SetKingController(BulbKingController& value);
  /// From the sky to where he is now.
  void FallDown(Callback onCompleted = {});
  /// From the throne into the street, and on to a building. `onCompleted` runs as he lands.
  void JumpDown(Callback onCompleted = {});
  void TriggerWalk();
  void SpawnSpawnParticle();

  float EffectiveSpeed() const override { return Speed(); }
  void ChangeView(const std::string& skinKey) override;
  void OnSpawn() override;
  void OnDespawn() override;

private:
  /// Neither the city's upgrades nor his skin add to his power.
  void SetupParameter(AbstractEvaluator& /*power*/) override {}
  void OnStartWalk(int from, int to) override;
  void OnWalk(int node) override;
  void OnReachedNode(int node) override;
  void OnWalkCompleted() override;

  engine::Routine Idle();
  void OnPressed();
  void PuffAtFootfall(float cycle);
  void SetTrigger(const std::string& name);
  void ResetTriggers();

  engine::Handle<BulbModelStoreAnimator> bulbModelStoreAnimator;
  engine::Handle<engine::ParticleSystem> spawnParticle;
  engine::Handle<engine::ParticleSystem> walkParticle;
  std::vector<float> timePlayWalkParticles;  ///< When his feet land, in ascending shares of the walk cycle.
  engine::Handle<BulbVehicle> bulbVehicle;

  std::size_t timePlayWalkParticleIndex = 0;
  engine::Handle<BulbKingController> kingController;
  KingState state = KingState::None;
};
