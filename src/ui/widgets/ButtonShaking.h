#pragma once

#include "engine/scene/Component.h"

/// Wiggles a button every now and then, to draw the eye.
class ButtonShaking : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Shake(bool shake);
  /// Starts the wiggling afresh.
  void ForceShake();

private:
  void OnStart() override;
  engine::Routine ShakeSoon();

  engine::Vec3 angle{0, 0, 10};
  float interval = 2;
  int loopCount = 2;
  bool selfShaking = false;
  bool shaking = false;
};
