#pragma once

#include <cstdint>

/// Converts any secured number without knowing which kind it is.
class ISecuredConverible {
public:
  virtual bool ToBoolean() const = 0;
  /// The nearest integer, ties to even. Throws `std::overflow_error` when it does not fit.
  virtual int ToInt() const = 0;
  virtual std::int64_t ToLong() const = 0;
  virtual float ToFloat() const = 0;
  virtual double ToDouble() const = 0;

protected:
  ~ISecuredConverible() = default;
};
