#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "economy/boosters/GlobalPrice.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class Frame;
class ParticleSystem;
}  // namespace engine

/// Flies rewards to their counters. Each is credited as it sets off, so that any save holds it, and its
/// counter shows it when it lands. A position is in screen pixels with `onUI` (any widget's Position), and in
/// the city without.
class UIParticle : public engine::Component {
public:
  /// A reward in flight.
  struct BonusEffect {
    void GetBonus() const;
    /// Its counter shows it from now on.
    void Land() const;
    void DestroyObjects();
    std::string ToString() const { return value.ToString(); }

    GlobalPrice value;
    std::vector<engine::Handle<engine::SceneObject>> gameObjects;
  };
  using Node = std::list<BonusEffect>::iterator;

  static void Register(engine::Registry& types);

  void Init() { list.clear(); }
  /// Lands, at once, every reward that is still flying.
  void ShutDown();
  /// Lands one reward and ends its flight.
  void Remove(Node node);
  int InFlight() const { return static_cast<int>(list.size()); }
  /// The middle of the screen, which this layer fills.
  engine::Vec3 Middle();

  void SpawnTapParticle();
  void SpawnCollectDiamondEffect(engine::Vec3 position, SecuredDouble value, bool onUI);
  void SpawnCollectTicketEffect(engine::Vec3 position, SecuredDouble value, bool onUI);
  void SpawnCollectCandiesEffect(engine::Vec3 position, float value, bool onUI);
  /// `credited` is told right after the gold is credited, before anything can save.
  void SpawnCollectGoldEffect(engine::Vec3 position, SecuredDouble value, bool onUI, bool isBonus,
                              std::function<void()> credited = {});
  /// A copy of `prefab`, an object of the city, does the flying.
  void SpawnCollectGoldEffect(const engine::SceneObject& prefab, SecuredDouble value);
  /// Flies gold that was credited and held back already, and lands it on its counter with the icons.
  void SpawnHeldGoldEffect(engine::Vec3 position, SecuredDouble value, bool onUI, bool isBonus);

  /// For a reward that its own screen credits and shows later: its counter leaves it out from now until
  /// `Land`, or until a flight of held gold lands it. Called before the credit, so that no counter shows it.
  static void HoldBack(GlobalPrice value);
  /// Its counter shows what `HoldBack` left out of it.
  static void Land(GlobalPrice value);

  engine::Event<> OnShutDown;  ///< For whoever else holds back a counter: it shows the reward as play ends.

private:
  void OnDestroy() override;

  struct Flight;

  /// `held`: it is credited and held back already.
  Node AddBonusNode(GlobalPrice value, bool held = false);
  void Fly(Node node, const Flight& flight);
  void Fly(GlobalPrice value, const Flight& flight, std::function<void()> credited = {});

  engine::Handle<engine::ParticleSystem> tapParticle;
  engine::Handle<engine::Frame> diamondPrefab;
  engine::Handle<engine::Frame> goldPrefab;
  engine::Handle<engine::Frame> ticketPrefab;
  engine::Handle<engine::Frame> candiesPrefab;
  std::list<BonusEffect> list;
};
