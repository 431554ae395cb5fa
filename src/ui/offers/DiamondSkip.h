#pragma once

#include <string>

/// Paying diamonds in place of watching a video.
struct DiamondSkip {
  static constexpr int Cost = 5;

  static bool Affordable();
  /// Takes the diamonds, and reports where they went.
  static void Pay(const std::string& placement);
  /// Tells the split test on skipping, where it is active, what the player saw or chose.
  static void Report(const std::string& status);
};
