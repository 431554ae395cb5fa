#pragma once

#include <cstdint>

#include "core/numbers/SecuredInt.h"

/// A count that may outgrow 32 bits.
class SecuredLong final : public SecuredInteger<SecuredLong, std::int64_t> {
public:
  using SecuredInteger::SecuredInteger;
  SecuredLong() = default;
  SecuredLong(const std::same_as<SecuredInt> auto& value) : SecuredInteger(value.Value()) {}
};
