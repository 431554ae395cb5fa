#pragma once

#include "core/wiring/Singleton.h"

/// Runs the tutorial's steps.
// Incomplete: it has none, and is not registered.
class TutorialManager : public Singleton<TutorialManager> {
public:
  void Active() {}
};
