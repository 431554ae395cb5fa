#pragma once

#include "core/wiring/Singleton.h"

/// Bursts of currency icons above everything else. They credit nothing.
// Incomplete: it shows nothing, and is not registered.
class TopUIEffect : public Singleton<TopUIEffect> {
public:
  void SpawnTicketEffect(engine::Vec3 /*position*/) {}
  void SpawnCandiesEffect(engine::Vec3 /*position*/) {}
};
