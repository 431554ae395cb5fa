#pragma once

#include "economy/formulas/Parameter.h"
#include "engine/scene/Component.h"

/// A walking light bulb.
// Incomplete: it only has its power.
class Bulb : public engine::Component {
public:
  IParameter& EffectivePowerParameter() { return power; }

private:
  Parameter power{"Power", 1};
};
