/*
 * Keeps a list of buildings and the citizens outside each. `Add` sends out a few who cheer by the
 * door, while `OnUpdate` counts down each building's interval and sends out strollers. A stroll is
 * a chain of callbacks: `FindTarget` renews it at each destination until a node is reached after
 * `endTime`, and then the citizen walks home and `Remove` returns it to the pool. `Init` must come
 * before `Add`, because streets and positions come from the city.
 */
#include "city/walkers/CitizenFactory.h"

#include "city/buildings/Building.h"
#include "city/root/City.h"
#include "city/walkers/Citizen.h"
#include "core/time/TimeUtils.h"
#include "economy/buildings/BuildingData.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

using wex::pooling::PoolingMaster;

namespace {

constexpr std::size_t mostOutside = 2;
constexpr float fanDegrees = 60;
constexpr float shareOfWayToStreet = 0.7f;

}  // namespace

void CitizenFactory::Register(engine::Registry& types) {
  types.Class<CitizenFactory, engine::Component>("CitizenFactory")
      .Field("minSpawnInterval", &CitizenFactory::minSpawnInterval)
      .Field("maxSpawnInterval", &CitizenFactory::maxSpawnInterval)
      .Field("minAliveDuration", &CitizenFactory::minAliveDuration)
      .Field("maxAliveDuration", &CitizenFactory::maxAliveDuration)
      .Field("citizenPrefabs", &CitizenFactory::citizenPrefabs);
}

void CitizenFactory::Init(City& value) { city = &value; }

void CitizenFactory::Add(Building& building) {
  // The reference from `emplace_back` holds only until the list grows again, so `SpawnCheering`
  // must not add buildings.
  SpawnCheering(citizenBuildings.emplace_back(CitizenBuilding{&building, RandomInterval(), {}}));
}

void CitizenFactory::SpawnCheering(CitizenBuilding& home) {
  const CityPathData& streets = city->PathData();
  // Only the first two nodes matter: the door and the street next to it. Without both, nobody
  // comes out.
  const std::vector<int> wayOut = streets.GetPath(home.building->NodeIndex(), 0);
  engine::Vec3 door, street;
  if (wayOut.size() < 2 || !streets.GetPos(wayOut[0], door) || !streets.GetPos(wayOut[1], street)) return;

  const int count = engine::random::Range(1, 3);
  for (int i = 0; i < count; ++i) {
    // Spreads the group evenly about the way to the street: one citizen goes straight ahead, two
    // go at -30 and +30 degrees.
    const float angle = (i - (count - 1) / 2.0f) * fanDegrees;
    Citizen& citizen = SpawnAt(door);
    citizen.StepOutTo(door + engine::Euler({0, angle, 0}) * (street - door) * shareOfWayToStreet);
    // Those who cheer count towards `mostOutside` too, so two of them keep strollers in.
    home.citizens.emplace_back(&citizen);
  }
}

void CitizenFactory::OnUpdate() {
  for (CitizenBuilding& home : citizenBuildings) {
    home.interval -= engine::Time::Delta();
    if (home.interval >= 0) continue;
    // Drawn anew before the check, so a building with enough people outside waits a whole interval
    // before it tries again.
    home.interval = RandomInterval();
    if (home.citizens.size() >= mostOutside) continue;
    if (Citizen* citizen = SpawnCitizen(home.building->NodeIndex())) home.citizens.emplace_back(citizen);
  }
}

float CitizenFactory::RandomInterval() const {
  return engine::random::Range(minSpawnInterval, maxSpawnInterval);
}

Citizen& CitizenFactory::SpawnAt(engine::Vec3 position) {
  // `at` throws if no prefabs are set.
  Citizen& prefab = *citizenPrefabs.at(engine::random::Range(0, static_cast<int>(citizenPrefabs.size())));
  Citizen& citizen = PoolingMaster::Spawn(prefab, &Owner());
  // The path data must be set before any `DoWalk`, which looks its path up there.
  citizen.SetPathData(city->PathData());
  citizen.Owner().SetPosition(position);
  return citizen;
}

Citizen* CitizenFactory::SpawnCitizen(int from) {
  engine::Vec3 position;
  if (!city->PathData().GetPos(from, position)) return nullptr;
  Citizen& citizen = SpawnAt(position);
  // Must precede `FindTarget`, whose callback reads it; a pooled citizen still holds the time of
  // its last outing. At clock 1000 with the default durations, it falls between 1020 and 1040.
  citizen.endTime = TimeUtils::CurrentSeconds() + engine::random::Range(minAliveDuration, maxAliveDuration);
  citizen.spawnNode = from;
  FindTarget(citizen, from);
  return &citizen;
}

void CitizenFactory::FindTarget(Citizen& citizen, int from) {
  const int to = city->PathData().GetRandomNormalIndex();
  const auto goHomeWhenLate = [this, &citizen](int node) {
    if (TimeUtils::CurrentSeconds() <= citizen.endTime) return;
    // The walk home has no node callback, so lateness is not checked again on the way. The lambda
    // that is running belongs to the walk being replaced, and `Character` keeps it alive until it
    // returns.
    citizen.DoWalk(node, citizen.spawnNode, {}, {}, [this, &citizen] { Remove(citizen); });
  };
  citizen.DoWalk(from, to, {}, goHomeWhenLate, [this, &citizen, to] { FindTarget(citizen, to); });
}

void CitizenFactory::Remove(Citizen& citizen) {
  // A citizen does not know its entry, so all are searched. Left in the list, it would go on
  // counting towards `mostOutside`.
  for (CitizenBuilding& home : citizenBuildings) std::erase(home.citizens, &citizen);
  PoolingMaster::Despawn(citizen);
}

void CitizenFactory::DespawnCitizens() {
  for (const CitizenBuilding& home : citizenBuildings) {
    // People of lit buildings are only dropped from the list. Strollers keep their callbacks and
    // can still walk home, where `Remove` finds no entry and just despawns them.
    if (home.building->Data().Lit()) continue;
    for (Citizen* citizen : home.citizens) {
      if (citizen) PoolingMaster::Despawn(*citizen);
    }
  }
  citizenBuildings.clear();
}
