#pragma once

#include "core/events/EventType.h"
#include "engine/scene/Component.h"

class City;
class GiantBulb;

namespace engine {
class Animator;
class Value;
}  // namespace engine

/// The king's monument. It decides when he comes and goes, and turns to gold with a starter pack.
class BulbKingController : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Init(City& value);

  /// Whether the city has any use for a king, and the player is free to summon one.
  bool ShouldPromote() const;
  /// None between his visits.
  GiantBulb* KingBulb() const { return kingBulb; }
  void SetKingBulb(GiantBulb* king);

  void SpawnKing();
  /// For the debug tools: a new king at once.
  void ForceSpawnKing();
  void RemoveKingBulb();
  /// True raises the throne, false the statue.
  void SwitchMonument(bool value);

private:
  void OnStart() override;
  void OnUpdate() override;
  void DropKing();
  void SeatKing();
  bool KingIsSeated() const;

  void OnPurchaseSuccess(Pellum::EventType, const engine::Value& productId);
  void UnlockPremiumMonument();
  void ChangeStatue();
  void SwitchMonumentNow(bool value);

  engine::Handle<engine::SceneObject> basicMonument;
  engine::Handle<engine::SceneObject> premiumMonument;

  engine::Handle<City> city;
  engine::Handle<engine::Animator> monumentAnimator;
  engine::Handle<GiantBulb> prefab;  ///< Hidden on the monument, where it marks the seat.
  engine::Handle<GiantBulb> kingBulb;
  engine::RoutineHandle arrival;
  float countTime = 0;  ///< Seconds without a king.
  float duration = 0;   ///< How many of them bring the next.
};
