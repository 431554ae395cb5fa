/*
 * Sets the values of the leaves and raises Changed on each attempt, even one that a constant
 * refuses.
 */
#include "economy/formulas/Parameter.h"

#include "engine/format/Format.h"
#include "platform/Log.h"

void AbstractParameter::Store(SecuredDouble newValue) {
  value = newValue;
  Changed.Raise(*this);
}

void ConstantParameter::SetValue(SecuredDouble) {
  platform::log::Error(engine::Format("Cannot change value of {0}", GetType().name));
  Changed.Raise(*this);
}

// A maximum below the minimum is raised to it: 5 and 2 give the range 5 to 5, which pins the value
// at 5.
BoundParameter::BoundParameter(std::string name, SecuredDouble min, SecuredDouble max)
    : AbstractParameter(std::move(name), min), minValue(min), maxValue(SecuredDouble::Max(min, max)) {}

void BoundParameter::SetValue(SecuredDouble value) { Store(SecuredDouble::Clamp(value, minValue, maxValue)); }
