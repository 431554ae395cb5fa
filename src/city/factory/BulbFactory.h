#pragma once

#include <vector>

#include "economy/bulbs/BulbFactoryData.h"
#include "economy/upgrades/UpgraderSelector.h"
#include "engine/scene/Component.h"

class Building;
class Bulb;
class City;
class GiantBulb;
class IParameter;
class IPersistentDataStorage;

/// Makes a city's bulbs, sends each to a building, and saves those that are on their way.
class BulbFactory : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Init(City& value);

  /// The bulbs that count against the capacity: all but the scary ones and a seated king.
  int Count() const { return data.Count(); }
  /// Their power together.
  float TotalBulbs() const { return data.TotalBulbs(); }
  bool CanSpawn() const;
  bool AutoBuy() const;
  const std::vector<engine::Handle<Bulb>>& ScaryBulbs() const { return scaryBulbs; }

  // Those that return a bool give false when the city has no node to spawn at.
  /// A bought bulb, which may turn out special. The caller checks CanSpawn.
  bool SpawnRandomBulb(bool targetSmallestDuration);
  bool SpawnBulbOfType(BulbData::BulbType type, bool targetSmallestDuration);
  /// Those that a prestige gives.
  static constexpr int BulbsAfterPrestige = 4;

  /// Ordinary bulbs that set off a second apart, for the building that pays soonest.
  void SpawInSequence(int count);
  void TutorialSpawn(int preSpawn) { SpawInSequence(preSpawn); }
  /// A king in the place of `prefab`. It is not counted until it is added.
  GiantBulb& SpawnGiantBulb(GiantBulb& prefab);
  bool SpawnScaryBulb();

  void Add(Bulb& bulb);
  /// Back to the pool; its building stops expecting it.
  void Remove(Bulb& bulb);
  void RemoveScary(Bulb& bulb);

  /// Puts back the bulbs that were walking at the last save.
  void SpawnRestore();
  void Save();
  void Save(IPersistentDataStorage& storage);
  /// The file holds the bulbs that the city starts anew with, until the city is reloaded and saves its own.
  void Prestige();

  /// When no building wants it, the bulb wanders if `canTargetRandom`, and otherwise walks on as it was.
  void FindTarget(Bulb& bulb, int from, bool canTargetRandom, bool targetSmallestDuration);
  /// As FindTarget, for the building that wastes least of its power.
  void FindOptimalTarget(Bulb& bulb, int from, bool canTargetRandom);
  void SetBuildingTarget(Bulb& bulb, int from, Building& building);
  /// Wanders, and looks for a building again at every node.
  void SetRandomTarget(Bulb& bulb, int from);

private:
  Bulb* PrefabOf(BulbData::BulbType type) const;
  Bulb& TakeFromPool(Bulb& prefab);
  Bulb* SpawnAt(BulbData::BulbType type, int node);
  void Restore(const BulbData& saved);
  void Send(Bulb& bulb, int from, Building* building, bool canTargetRandom);
  void Enter(Bulb& bulb, Building& building);
  void ReleaseReservation(Bulb& bulb);
  /// Its building stops expecting it; the live set is left to the caller.
  void ReturnToPool(Bulb& bulb);
  void Haunt(Bulb& bulb, int from);
  void OnReturnedToPool(engine::SceneObject& object);

  UpgraderSelector autoBuyUpgrader;
  std::vector<engine::Handle<Bulb>> bulbPrefabs;  ///< One for each type.
  BulbFactoryData data;
  engine::Handle<IParameter> bulbCapacityFinal;
  engine::Handle<IParameter> bulbSpecialFinal;

  engine::Handle<City> city;
  std::vector<engine::Handle<Bulb>> scaryBulbs;
};
