#pragma once

#include "engine/assets/Asset.h"

/// The spin wheel.
// Incomplete: it has no slots.
class SpinItemManager : public engine::Asset {
public:
  static SpinItemManager& Instance() {
    static SpinItemManager instance;
    return instance;
  }
};
