#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Building;
class Citizen;
class City;

/// A lit building, and those of its people who are outside.
struct CitizenBuilding {
  engine::Handle<Building> building;
  float interval = 0;  ///< Seconds until someone next thinks of going out.
  std::vector<engine::Handle<Citizen>> citizens;
};

/// Brings lit buildings to life: people come out to cheer, stroll for a while and go home.
class CitizenFactory : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Init(City& value);
  /// For a building that has been lit, or is shown lit.
  void Add(Building& building);
  /// Forgets every building. The people of lit ones stay outside until the scene ends.
  void DespawnCitizens();

  /// A stroller; none when there is no such node.
  Citizen* SpawnCitizen(int from);
  /// Begins a stroll to a random street.
  void FindTarget(Citizen& citizen, int from);

private:
  void OnUpdate() override;
  Citizen& SpawnAt(engine::Vec3 position);
  void SpawnCheering(CitizenBuilding& home);
  void Remove(Citizen& citizen);
  float RandomInterval() const;

  float minSpawnInterval = 20;
  float maxSpawnInterval = 40;
  float minAliveDuration = 20;
  float maxAliveDuration = 40;
  std::vector<engine::Handle<Citizen>> citizenPrefabs;

  std::vector<CitizenBuilding> citizenBuildings;
  engine::Handle<City> city;
};
