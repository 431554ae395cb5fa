#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/numbers/SecuredNumber.h"
#include "engine/format/NumberFormat.h"

/// What `SecuredInt` and `SecuredLong` have in common.
template <class Self, class Integer>
class SecuredInteger : public SecuredNumber<Self, Integer, Integer> {
public:
  using SecuredNumber<Self, Integer, Integer>::SecuredNumber;

  Self& operator++() { return *this += 1; }
  Self& operator--() { return *this -= 1; }
  Self operator++(int) { return std::exchange(this->AsSelf(), this->AsSelf() + 1); }
  Self operator--(int) { return std::exchange(this->AsSelf(), this->AsSelf() - 1); }

  bool Equals(const Self& other) const { return this->Value() == other.Value(); }
  std::string ToString(std::string_view format = {}) const {
    return engine::FormatNumber(this->Value(), format);
  }

protected:
  ~SecuredInteger() = default;
};
