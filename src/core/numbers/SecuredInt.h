#pragma once

#include "core/numbers/SecuredInteger.h"

/// A level or a count.
class SecuredInt final : public SecuredInteger<SecuredInt, int> {
public:
  using SecuredInteger::SecuredInteger;
};
