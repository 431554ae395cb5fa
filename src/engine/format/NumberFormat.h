#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format/FormatError.h"

namespace engine {

/// Writes a number the same way in every language. Ties round away from zero.
///
/// `format` is empty, a letter with an optional precision (`D` padded integer, `E` scientific, `F` fixed,
/// `G` general, `N` grouped, `P` percentage, `R` round trip, `X` hexadecimal), or a picture such as `0.#`,
/// `00` or `#,##0%`. A double shows at most 15 significant digits and a float 7, unless `R` or `G` needs
/// more.
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(std::int64_t value, std::string_view format = {});
std::string FormatNumber(std::uint64_t value, std::string_view format = {});

inline std::string FormatNumber(int value, std::string_view format = {}) {
  return FormatNumber(std::int64_t{value}, format);
}

}  // namespace engine
