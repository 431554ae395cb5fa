#pragma once

#include <string>

#include "economy/formulas/IParameter.h"

/// Stands for another node, which can be exchanged without rewiring those who read it.
class BridgeParameter : public IParameter {
public:
  BridgeParameter(std::string name, IParameter* source, SecuredDouble defaultValue);

  SecuredDouble Value() const override { return source ? source->Value() : defaultValue; }
  /// Throws: a bridge is only read.
  void SetValue(SecuredDouble value) override;
  std::string Description() const override;

  IParameter* Source() const { return source; }
  void SetSource(IParameter* value) { Refollow(source, value); }

protected:
  std::string SourceName() const { return source ? source->Name() : std::string(); }

private:
  void Forget(const IParameter&) override { source = nullptr; }

  IParameter* source = nullptr;
  SecuredDouble defaultValue;
};

/// A bridge that reads within limits, and writes through unclamped.
class ClampedParameter final : public BridgeParameter {
public:
  ClampedParameter(std::string name, IParameter* source, SecuredDouble min, SecuredDouble max)
      : BridgeParameter(std::move(name), source, 0), min(min), max(max) {}

  SecuredDouble Value() const override { return SecuredDouble::Clamp(BridgeParameter::Value(), min, max); }
  void SetValue(SecuredDouble value) override;
  std::string Description() const override;

  SecuredDouble Min() const { return min; }
  SecuredDouble Max() const { return max; }

private:
  SecuredDouble min;
  SecuredDouble max;
};
