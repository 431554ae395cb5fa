#pragma once

#include <string>

#include "economy/formulas/IParameter.h"

/// A leaf of the formula graph: it holds its value.
class AbstractParameter : public IParameter {
public:
  explicit AbstractParameter(SecuredDouble value = {}) : value(value) {}
  explicit AbstractParameter(std::string name, SecuredDouble value = {})
      : IParameter(std::move(name)), value(value) {}

  SecuredDouble Value() const override { return value; }

protected:
  /// Raises Changed even when the value is the same.
  void Store(SecuredDouble newValue);

private:
  SecuredDouble value;
};

/// A leaf that code sets.
class Parameter final : public AbstractParameter {
public:
  using AbstractParameter::AbstractParameter;
  void SetValue(SecuredDouble value) override { Store(value); }
};

/// A leaf that refuses new values.
class ConstantParameter final : public AbstractParameter {
public:
  using AbstractParameter::AbstractParameter;
  void SetValue(SecuredDouble value) override;
};

/// A leaf that clamps what it is given. It starts at its minimum.
class BoundParameter final : public AbstractParameter {
public:
  BoundParameter() : BoundParameter({}, 0, 1) {}
  BoundParameter(std::string name, SecuredDouble min, SecuredDouble max);
  void SetValue(SecuredDouble value) override;

private:
  SecuredDouble minValue;
  SecuredDouble maxValue;
};
