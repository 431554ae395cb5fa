#pragma once

#include <string>

namespace support {

/// How a command ended.
struct Outcome {
  int exitCode = 0;
  std::string output;  ///< Its standard output and error.
};

/// Runs a shell command in the checkout, with the programs of this build on its PATH.
Outcome Shell(const std::string& command);

}  // namespace support
