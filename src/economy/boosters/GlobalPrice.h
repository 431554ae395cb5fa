#pragma once

#include <string>

#include "core/numbers/SecuredDouble.h"

namespace engine {
class Registry;
}

/// An amount of one of the five currencies. In data: `[Diamond, 100]`.
struct GlobalPrice {
  enum class Currency { Gold, Cell, Diamond, Ticket, Candies };

  static void Register(engine::Registry& types);

  /// Gold and cells are those of the current city.
  bool Affordable() const;
  /// Does not check the balance.
  void Pay() const;
  /// "2.5k Gold"
  std::string ToString() const;

  Currency currency = Currency::Gold;
  SecuredDouble value;
};
