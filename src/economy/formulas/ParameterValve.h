#pragma once

#include "economy/formulas/IParameter.h"

/// Copies one node into another while it is released, and pins the other to a value while it is blocked.
/// A new valve does neither.
class ParameterValve : public engine::Object {
public:
  ParameterValve(IParameter& source, IParameter& target) : source(&source), target(&target) {}

  IParameter& Source() const { return *source; }
  IParameter& Target() const { return *target; }

  void Block(SecuredDouble value) {
    source->Changed.Unsubscribe(this);
    target->SetValue(value);
  }

  void Release() {
    source->Changed.Unsubscribe(this);
    source->Changed.Subscribe(this, &ParameterValve::Copy);
    Copy();
  }

private:
  void Copy() {
    if (target) target->SetValue(source->Value());
  }

  engine::Handle<IParameter> source;
  engine::Handle<IParameter> target;
};
