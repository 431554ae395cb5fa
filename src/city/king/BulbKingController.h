#pragma once

#include "engine/scene/Component.h"

class City;

/// The bulb king and his monument.
// Incomplete: there is no king yet.
class BulbKingController : public engine::Component {
public:
  void Init(City& /*city*/) {}
};
