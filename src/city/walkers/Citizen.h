#pragma once

#include "city/walkers/Character.h"

class BakedAnimator;
class BulbVehicle;

/// Someone who lives in a lit building. Citizens are decoration: they carry nothing.
class Citizen : public Character {
public:
  static void Register(engine::Registry& types);

  /// Walks straight there, off the graph, and stays to cheer.
  void StepOutTo(engine::Vec3 place);
  /// One of the cheers.
  void RandomAnimation();

  void OnSpawn() override;

  int spawnNode = -1;  ///< Its front door.
  double endTime = 0;  ///< When it heads home, by the device clock.

private:
  void OnStartWalk(int from, int to) override;
  void OnWalk(int node) override;
  void OnReachedNode(int node) override;
  void OnChangeNode(int node);

  engine::Handle<BakedAnimator> animator;
  engine::Handle<BulbVehicle> bulbVehicle;

  float animatorSpeedFactor = 1;  ///< 0 while it rides.
};
