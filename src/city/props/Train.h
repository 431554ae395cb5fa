#pragma once

#include <vector>

#include "city/props/AbstractLitedBehavior.h"
#include "engine/math/BezierPath.h"

/// A little train that runs round its track once it is lit.
class Train : public AbstractLitedBehavior {
public:
  static void Register(engine::Registry& types);

  void OnLited() override;

private:
  void OnCreate() override { SetupCabins(); }
  void SetupCabins();
  engine::Routine Run();

  engine::BezierPath pathCreator;  ///< In this object's space.
  float speed = 0;
  std::vector<engine::Handle<engine::SceneObject>> cabins;
  bool setupCabinsPosition = false;
  std::vector<float> distanceTravelleds;
};
