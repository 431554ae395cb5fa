/*
 * Holds the write and description side of the bridges: a plain bridge refuses writes, while a
 * clamped one hands them to its source.
 */
#include "economy/formulas/BridgeParameter.h"

#include <stdexcept>

#include "engine/format/Format.h"

BridgeParameter::BridgeParameter(std::string name, IParameter* source, SecuredDouble defaultValue)
    : IParameter(std::move(name)), defaultValue(defaultValue) {
  SetSource(source);
}

void BridgeParameter::SetValue(SecuredDouble) {
  throw std::logic_error("Setting the value of a bridge is not implemented");
}

std::string BridgeParameter::Description() const {
  return engine::Format("{0} ({1}, source={2})", Name(), GetType().name, SourceName());
}

// Limits apply to reading only: with max 5, writing 8 stores 8 in the source and Value() gives 5.
// Without a source the write is dropped.
void ClampedParameter::SetValue(SecuredDouble value) {
  if (Source()) Source()->SetValue(value);
}

std::string ClampedParameter::Description() const {
  return engine::Format("{0} ({1}, source={2}, min={3}, max={4})", Name(), GetType().name, SourceName(), min,
                        max);
}
