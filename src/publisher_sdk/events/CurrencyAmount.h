#pragma once

#include <concepts>
#include <string>
#include <utility>

namespace Tessaly::Sdk {

/// An amount of currency as it is reported: a text, since amounts outgrow every integer type.
class CurrencyAmount {
public:
  /// Passes unchanged, so this is also the form for an integer of any size.
  CurrencyAmount(std::string text) : text(std::move(text)) {}
  CurrencyAmount(const char* text) : text(text) {}
  CurrencyAmount(std::integral auto amount) : text(std::to_string(amount)) {}
  /// Every digit of the whole part.
  CurrencyAmount(double amount);

  const std::string& Text() const { return text; }

private:
  std::string text;
};

}  // namespace Tessaly::Sdk
