#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"

/// Has an animator fidget now and then.
class IdleAnimator : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  engine::Routine Fidget();

  engine::Handle<engine::Animator> animator;
  engine::Vec2 interval{1};  ///< The least and the most seconds between two fidgets.
  std::string loopAnim;
  std::vector<std::string> anims;
};
