#pragma once

#include "engine/scene/Component.h"

/// A prop that comes to life with the building above it.
class AbstractLitedBehavior : public engine::Component {
public:
  /// Follows the building's light progress.
  virtual void Simulate(float /*alpha*/) {}
  /// A second call sets the prop going a second time over.
  virtual void OnLited() = 0;
};
