#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/format/FormatError.h"

namespace engine {

/// `text` without the white space at either end.
std::string_view Trim(std::string_view text);

/// Reads the whole of `text`, white space aside, as a `bool` ("true" or "false" in any case), `int`,
/// `std::int64_t`, `float` or `double`. Gives nothing when it is malformed or out of range.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// Like `TryParse`, but throws `FormatError`.
template <class T>
T Parse(std::string_view text) {
  if (const auto value = TryParse<T>(text)) return *value;
  throw FormatError("Input string was not in a correct format: " + std::string(text));
}

}  // namespace engine
