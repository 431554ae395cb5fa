#pragma once

#include "engine/scene/Component.h"

class IBuildingBroker;

/// The view of a building.
// Incomplete: it shows nothing.
class Building : public engine::Component {
public:
  IBuildingBroker* Broker() const { return nullptr; }
};
