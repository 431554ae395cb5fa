#pragma once

#include <vector>

#include "city/props/AbstractLitedBehavior.h"
#include "engine/render/MeshRenderer.h"

/// A string of lamps whose colours chase each other once the building is lit.
class LEDSystem : public AbstractLitedBehavior {
public:
  static void Register(engine::Registry& types);

  void Simulate(float alpha) override;
  void OnLited() override { StartRoutine(Chase()); }

private:
  void OnCreate() override;
  engine::Routine Chase();

  std::vector<engine::Handle<engine::MeshRenderer>> leds;
  std::vector<engine::Color> colors;
  int sameTimeLedCount = 1;  ///< How many neighbours share a colour.
  float ledInterval = 0.3f;
};
