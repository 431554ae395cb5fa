#pragma once

#include <vector>

#include "engine/assets/Template.h"

/// The templates of building views that a city can be laid out with. Play uses none of this file.
struct BuildingCollection : engine::Asset {
  std::vector<engine::Handle<engine::Template>> buildings;
};

/// The collection that the authoring tools are working with.
struct BuildingResources : engine::Asset {
  /// Registers all three kinds of asset.
  static void Register(engine::Registry& types);

  int Count() const { return static_cast<int>(collection->buildings.size()); }
  engine::Template& operator[](int index) const { return *collection->buildings.at(index); }

  engine::Handle<BuildingCollection> collection;
};

/// The templates of props that the authoring tools scatter.
struct EnvironmentResources : engine::Asset {
  std::vector<engine::Handle<engine::Template>> environmentPrefabs;
};
