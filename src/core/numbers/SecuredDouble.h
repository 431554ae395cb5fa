#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/SecuredNumber.h"

/// An amount, cost, income, multiplier or duration. Its text carries a unit suffix: 1500 reads "1.5k".
class SecuredDouble final : public SecuredNumber<SecuredDouble, double, std::int64_t> {
public:
  /// A power of ten and the suffix that stands for it.
  struct Unit {
    int exponent = 0;
    std::string name;
  };

  using SecuredNumber::SecuredNumber;
  SecuredDouble() = default;
  SecuredDouble(const Secured auto& other) : SecuredNumber(other.ToDouble()) {}

  SecuredDouble Floor() const { return std::floor(Value()); }
  SecuredDouble Ceiling() const { return std::ceil(Value()); }
  SecuredDouble Ceil() const { return Ceiling(); }
  /// Ties go to the even integer.
  SecuredDouble Round() const { return std::nearbyint(Value()); }
  SecuredDouble Pow(double p) const { return std::pow(Value(), p); }

  float AsFloat() const { return ToFloat(); }
  bool AsBool(float eps) const { return Value() > eps; }
  int AsInt() const { return Truncate(Value()); }

  std::string ToString(std::string_view format = "0.#") const { return ToString(FindUnit(), format); }
  std::string ToString(const Unit& unit, std::string_view format) const;
  /// The whole number, without a suffix.
  std::string ToPlainString() const;

  /// Chooses the suffixes for the whole process: 0 is K M B T aa ab, 1 is K M B T e15 e16, and any other
  /// number the game's own k m b t q Q.
  static void SetUnit(int u);
  /// The suffixes in use, the longest first.
  static std::vector<std::string> UnitNames();
  const Unit& FindUnit() const;
};
