#pragma once

#include "city/props/AbstractLitedBehavior.h"

/// A carousel that turns once it is lit.
class MerryGoRound : public AbstractLitedBehavior {
public:
  static void Register(engine::Registry& types);

  void OnLited() override { StartRoutine(Turn()); }

private:
  engine::Routine Turn();

  float speed = 0;                                   ///< Degrees a second.
  engine::Handle<engine::SceneObject> merry_pistol;  ///< The part that turns.
};
