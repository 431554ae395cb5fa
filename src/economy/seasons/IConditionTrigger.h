#pragma once

#include "engine/scene/Event.h"

namespace Pellum::Events {

/// Something whose progress a seasonal event can wait for.
class IConditionTrigger {
public:
  virtual ~IConditionTrigger() = default;

  virtual int GetConditionValue(int category) const = 0;

  engine::Event<int, int> ConditionChanged;  ///< With the category and its new value.
};

}  // namespace Pellum::Events
