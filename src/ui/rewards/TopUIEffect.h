#pragma once

#include <functional>

#include "core/wiring/Singleton.h"

class HeaderUI;

/// Bursts of currency icons above everything else. They credit nothing. Positions are those of widgets.
class TopUIEffect : public Singleton<TopUIEffect> {
public:
  using Callback = std::function<void()>;

  static void Register(engine::Registry& types);

  /// A handful of icons jump up and fall away.
  void SpawnEffect(engine::Vec3 position, const engine::SceneObject& prefab);
  void SpawnTicketEffect(engine::Vec3 position) { SpawnEffect(position, *ticketPrefab); }
  void SpawnCandiesEffect(engine::Vec3 position) { SpawnEffect(position, *candiesPrefab); }
  void SpawnIAPDiamondEffect(engine::Vec3 position) { SpawnEffect(position, *diamondPrefab); }
  void SpawnIAPGoldEffect(engine::Vec3 position) { SpawnEffect(position, *goldPrefab); }

  // Icons scatter, then fly into the header.
  void SpawnCollectDiamondEffect(engine::Vec3 position, const Callback& onCompleted);
  void ShowGoldCollectEffect(engine::Vec3 position, int pieceAmount, const Callback& onCompleted);

private:
  void OnStart() override;
  void FlyHome(engine::SceneObject& icon, int index, float pause, const Callback& onArrival,
               void (HeaderUI::*punch)()) const;
  float UnitInPixels() const { return unit * goldAnchor->Scale().x; }

  engine::Handle<engine::SceneObject> diamondPrefab;
  engine::Handle<engine::SceneObject> goldPrefab;
  engine::Handle<engine::SceneObject> ticketPrefab;
  engine::Handle<engine::SceneObject> candiesPrefab;
  engine::Handle<engine::SceneObject> goldAnchor;  ///< The bursts' parent.
  float gravity = 9.81f;
  engine::Vec2 startVelocity{0};  ///< The least and the greatest.
  float unit = 96;  ///< The length that gravity and the speeds count in: a tenth of the screen's height.
};
