#pragma once

#include "core/profile/Settings.h"

/// Promotes other games.
// Incomplete: only its switch.
class CPController {
public:
  static bool Enabled() { return Pellum::Settings::PrefsGetBool("cp-enabled", true); }
  static void SetEnabled(bool value) { Pellum::Settings::PrefsSetBool("cp-enabled", value); }
};
