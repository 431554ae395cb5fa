#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/pooling/PoolingMaster.h"
#include "economy/bulbs/CityPathData.h"
#include "engine/scene/Component.h"

/// Anything that walks the streets. It steers from node to node while the city is operating.
class Character : public engine::Component,
                  public wex::pooling::ISpawnHandler,
                  public wex::pooling::IDespawnHandler {
public:
  using StartCallback = std::function<void(int from, int to)>;
  using NodeCallback = std::function<void(int node)>;
  using Callback = std::function<void()>;

  static void Register(engine::Registry& types);

  /// A walk that one of the callbacks begins goes on with its second node. Completion is reported again in
  /// every frame, until the walker gets a new walk or goes back to the pool.
  void DoWalk(int from, int to, StartCallback onStart, NodeCallback onReachedNode, Callback onCompleted);
  /// Puts the walker somewhere between the first two nodes of its walk.
  void SetRandomPositionOnStart();

  /// The speed that it walks at. A bulb's own speed gives way to the factory's.
  virtual float EffectiveSpeed() const { return speed; }
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  CityPathData* PathData() const { return pathData; }
  void SetPathData(CityPathData& value) { pathData = &value; }
  engine::Vec3 Velocity() const { return velocity; }

  void OnSpawn() override;
  void OnDespawn() override {}

protected:
  virtual void OnStartWalk(int from, int to);
  /// After every move towards `node`.
  virtual void OnWalk(int /*node*/) {}
  virtual void OnReachedNode(int node);
  virtual void OnWalkCompleted();

  VehicleType VehicleAt(int node) const;
  /// How fast a model of that object's size must play its walk, so that its feet do not slide.
  float StrideRate(const engine::SceneObject& model) const;

private:
  struct WalkCallbacks {
    StartCallback onStart;
    NodeCallback onReachedNode;
    Callback onCompleted;
  };

  void OnLateUpdate() override;
  bool IsUnderWay() const { return index >= 0 && index < std::ssize(path); }
  void Step(float seconds);
  void TurnIntoVelocity(float maxDegrees);

  float speed = 1;
  float reachTargetOffset = 0.25f;  ///< The squared distance at which a node on the way counts as reached.

  engine::Handle<CityPathData> pathData;
  /// Shared, so that a callback outlives its own replacement by a new walk.
  std::shared_ptr<const WalkCallbacks> callbacks;
  engine::Vec3 velocity{0};
  std::vector<int> path;
  int index = -1;  ///< Of the node in `path` that it steers to.
};
