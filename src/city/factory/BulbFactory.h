#pragma once

#include "engine/scene/Component.h"

class City;

/// Makes the city's bulbs and sends them on their way.
// Incomplete: it makes none; only the calls that the city makes.
class BulbFactory : public engine::Component {
public:
  void Init(City& /*city*/) {}
  void SpawInSequence(int /*count*/) {}
  void SpawnRestore() {}
  void Save() {}
  void Prestige() {}
};
