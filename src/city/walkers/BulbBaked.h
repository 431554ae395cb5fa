#pragma once

#include "city/walkers/Bulb.h"

class BulbModelStoreBaked;
class BulbVehicle;

/// The everyday bulb. Its walk is baked, and its skin adds to its power.
class BulbBaked : public Bulb {
public:
  static void Register(engine::Registry& types);

  void ChangeView(const std::string& skinKey) override;
  void OnSpawn() override;

private:
  void SetupParameter(AbstractEvaluator& power) override;
  void OnStartWalk(int from, int to) override;
  void OnWalk(int node) override;
  void OnReachedNode(int node) override;
  void OnChangeNode(int node);

  engine::Handle<BulbModelStoreBaked> bulbModelStore;
  engine::Handle<BulbVehicle> bulbVehicle;

  Parameter skinPowerBoostParameter{SecuredDouble(1)};
  float animatorSpeedFactor = 1;  ///< 0 while it rides.
};
