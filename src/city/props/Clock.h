#pragma once

#include "engine/scene/Component.h"

/// A clock face that shows the device's time.
class Clock : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnEnable() override { StartRoutine(Tick()); }
  void OnDisable() override { StopAllRoutines(); }
  engine::Routine Tick();

  engine::Handle<engine::SceneObject> shortHand;
  engine::Handle<engine::SceneObject> longHand;
};
