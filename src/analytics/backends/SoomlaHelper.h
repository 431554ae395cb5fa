#pragma once

/// Starts the SDK that watches the quality of ads.
class SoomlaHelper {
public:
  static void Initialize();
};
