#pragma once

#include <string>

#include "core/wiring/Selectors.h"
#include "economy/cities/Cities.h"
#include "economy/formulas/ParameterSelector.h"
#include "engine/scene/Component.h"

/// In data: `City1` or `City2`.
using CitySelector = Pellum::PropertySelector<Cities, CityData>;

/// Names a building by position. In data: `[City 1, Block 2, Building 10]`.
struct BuildingSelector {
  static void Register(engine::Registry& types);

  // Each is none when it, or what holds it, does not exist.
  CityData* City() const { return Cities::Instance().Select(city); }
  BlockData* Block() const { return City() ? City()->Select(block) : nullptr; }
  BuildingData* Building() const { return Block() ? Block()->Select(building) : nullptr; }

  std::string city;
  std::string block;
  std::string building;
};

/// For debugging: shows a node of either city's graph.
class CityParameterViewer : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// To be called after `city` or `parameter` has been edited.
  void Refresh();

  CitySelector city;
  BoundParameterSelector parameter;
};
