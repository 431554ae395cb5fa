#pragma once

#include <stdexcept>

namespace engine {

/// A format string, or a text to be parsed, is malformed.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
