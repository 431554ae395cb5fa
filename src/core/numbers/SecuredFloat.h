#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers/SecuredNumber.h"
#include "engine/format/NumberFormat.h"

/// A small quantity, written without a unit suffix.
class SecuredFloat final : public SecuredNumber<SecuredFloat, float, std::int64_t> {
public:
  using SecuredNumber::SecuredNumber;

  SecuredFloat Pow(float p) const { return std::pow(Value(), p); }
  std::string ToString(std::string_view format = {}) const { return engine::FormatNumber(Value(), format); }
};
