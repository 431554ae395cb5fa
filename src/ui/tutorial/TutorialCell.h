#pragma once

/// The step that shows what cells buy.
// Incomplete: only its flag.
class TutorialCell {
public:
  /// 1 after a prestige, 2 after one for diamonds.
  static inline int JustPrestiged = 0;
};
