#pragma once

#include "core/numbers/SecuredDouble.h"
#include "engine/assets/Asset.h"

/// A timed multiplier.
// Incomplete: it never runs.
class PowerUp : public engine::Asset {
public:
  bool Activated() const { return false; }

  SecuredDouble defaultFactor = 1;
  SecuredDouble factor;
};
