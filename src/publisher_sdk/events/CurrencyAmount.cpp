#include "publisher_sdk/events/CurrencyAmount.h"

#include <cmath>

#include <fmt/core.h>

namespace Tessaly::Sdk {

// Adding zero turns the -0 that is left of -0.5 into 0.
CurrencyAmount::CurrencyAmount(double amount) : text(fmt::format("{:.0f}", std::trunc(amount) + 0.0)) {}

}  // namespace Tessaly::Sdk
