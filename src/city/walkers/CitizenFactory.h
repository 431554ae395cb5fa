#pragma once

#include "engine/scene/Component.h"

class Building;
class City;

/// Sends citizens out of the lit buildings.
// Incomplete: nobody comes out; only the calls that the city makes.
class CitizenFactory : public engine::Component {
public:
  void SetCity(City& /*city*/) {}
  void Add(Building& /*building*/) {}
  void DespawnCitizens() {}
};
