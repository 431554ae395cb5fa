#pragma once

#include "engine/scene/Component.h"

/// A patch of shade that lies flat under a walker.
class BulbBlobShadow : public engine::Component {
public:
  void UpdateRotation(engine::Vec3 forward) {
    if (glm::length(forward) < 1e-5f) return;
    Owner().SetRotation(engine::LookRotation(forward) * engine::Euler({90, 0, 0}));
  }
};
