#pragma once

#include <string>

/// Starts the SDK that watches the quality of ads.
class SoomlaHelper {
public:
  static std::string Key();
  static std::string Secret();
  static void Initialize();
};
