#pragma once

#include <functional>
#include <vector>

#include "city/factory/BulbFactory.h"
#include "city/walkers/Bulb.h"
#include "support/GameTest.h"

/// The first city, with nothing lit and nobody walking.
class WalkersTest : public GameTest {
protected:
  using BulbType = BulbData::BulbType;

  WalkersTest() { Boot(); }

  static BulbFactory& Factory() { return TheCity().BulbFactory(); }
  static std::vector<Bulb*> Bulbs() { return Factory().Owner().GetAllInChildren<Bulb>(); }
  static Bulb& NewBulb(BulbType type = BulbType::Type0) {
    Factory().SpawnBulbOfType(type, false);
    return *Bulbs().back();
  }

  /// Unlocks it, so that it waits for bulbs.
  static BuildingData& Open(std::string_view name) {
    BuildingNamed(name).DataWrapper().UnlockImmediately();
    return BuildingNamed(name).Data();
  }
  /// The power that is in it or on its way to it.
  static double Expected(const BuildingData& building) {
    return building.FutureBulbsParameter().Value().ToDouble();
  }

  /// Runs frames until the condition holds; false when the time is up first.
  bool Eventually(const std::function<bool()>& condition, int seconds = 60) {
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) Step();
    return condition();
  }
};
