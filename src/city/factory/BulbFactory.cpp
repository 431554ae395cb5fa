/*
 * Takes bulbs from the pool, sets them on a node of the city's paths and steers them until a
 * building takes them in. SpawnAt puts all but the scary ones in `data`, the live set that is
 * counted and saved; scary bulbs have a list of their own and only roam. A target is chosen
 * through Send, which starts either a walk to a building or a wander, and the walk's callbacks
 * call back into the factory to choose again or to enter. Whatever changes a bulb's target or
 * gives it back must first release what its former building expects of it.
 */
#include "city/factory/BulbFactory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "city/king/BulbKingController.h"
#include "city/king/GiantBulb.h"
#include "city/root/City.h"
#include "core/config/Constants.h"
#include "core/scheduling/Extensions.h"
#include "core/storage/CityDataStorage.h"
#include "economy/cities/CityData.h"
#include "economy/skins/SkinManager.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "platform/Log.h"

using wex::pooling::PoolingMaster;
using BulbType = BulbData::BulbType;

namespace {

constexpr double leastKingPower = 50;
// With a largest need of 1000 the king gets 140, give or take a tenth: 126 to 154. With a need of
// 200 he would get about 28, so the least power of 50 applies.
constexpr double kingShareOfLargestNeed = 0.14;

}  // namespace

void BulbFactory::Register(engine::Registry& types) {
  types.Class<BulbFactory, engine::Component>("BulbFactory")
      .Field("autoBuyUpgrader", &BulbFactory::autoBuyUpgrader)
      .Field("bulbPrefabs", &BulbFactory::bulbPrefabs)
      .Field("data", &BulbFactory::data)
      .Field("BulbCapacityFinal", &BulbFactory::bulbCapacityFinal)
      .With(InjectParameterAttribute{Names::BulbCapacityFinal})
      .Field("BulbSpecialFinal", &BulbFactory::bulbSpecialFinal)
      .With(InjectParameterAttribute{Names::BulbSpecialFinal})
      .Property("Count", &BulbFactory::Count)
      .Property("TotalBulbs", &BulbFactory::TotalBulbs)
      .Property("CanSpawn", &BulbFactory::CanSpawn)
      .Property("AutoBuy", &BulbFactory::AutoBuy)
      .Method("SpawnRandomBulb", &BulbFactory::SpawnRandomBulb)
      .Method("SpawnBulbOfType", &BulbFactory::SpawnBulbOfType)
      .Method("SpawInSequence", &BulbFactory::SpawInSequence)
      .Method("SpawnScaryBulb", &BulbFactory::SpawnScaryBulb);
}

void BulbFactory::Init(City& value) {
  city = &value;
  for (const Bulb* prefab : bulbPrefabs) {
    // PrefabOf finds the first prefab of a type, so a second one of the same type gets the first
    // back and throws here. It could otherwise never be spawned.
    if (PrefabOf(prefab->data.bulbType) != prefab)
      throw std::logic_error(prefab->Owner().Name() + " has the type of another of the factory's bulbs");
  }
  // The pool can take a scary bulb back without asking.
  PoolingMaster::onDispawn.Subscribe(this, &BulbFactory::OnReturnedToPool);
}

// The capacity is rounded down: at 10.7 a tenth bulb may still come, an eleventh may not.
bool BulbFactory::CanSpawn() const { return Count() < std::floor(bulbCapacityFinal->Value().ToDouble()); }

bool BulbFactory::AutoBuy() const {
  const Upgradable* upgrader = autoBuyUpgrader.Value();
  return upgrader && upgrader->MaxUpgraded();
}

// Spawning

Bulb* BulbFactory::PrefabOf(BulbType type) const {
  const auto found =
      std::ranges::find(bulbPrefabs, type, [](const Bulb* prefab) { return prefab->data.bulbType; });
  return found == bulbPrefabs.end() ? nullptr : found->Get();
}

// Every bulb leaves here with its template's power, so a caller that wants another, as Restore and
// SpawnGiantBulb do, must set it afterwards.
Bulb& BulbFactory::TakeFromPool(Bulb& prefab) {
  Bulb& bulb = PoolingMaster::Spawn(prefab, &Owner());
  bulb.Init(*this);
  bulb.SetPathData(city->PathData());
  // The template's multiplier: the copy may still hold that of a restored bulb.
  bulb.UpdateParameter(prefab.data.powerMultiplier);
  return bulb;
}

Bulb* BulbFactory::SpawnAt(BulbType type, int node) {
  engine::Vec3 position;
  // The node and the prefab are both checked before the pool is touched, so a failed spawn leaves
  // nothing to give back.
  if (!city->PathData().GetPos(node, position)) return nullptr;
  Bulb* prefab = PrefabOf(type);
  if (!prefab) {
    platform::log::Warning(engine::Format("There is no bulb of type {0}", static_cast<int>(type)));
    return nullptr;
  }
  Bulb& bulb = TakeFromPool(*prefab);
  bulb.Owner().SetPosition(position);
  bulb.data.from = node;
  // A scary bulb stays out of the live set, and so takes up no capacity and is not saved.
  if (type != BulbType::Scary) Add(bulb);
  return &bulb;
}

bool BulbFactory::SpawnRandomBulb(bool targetSmallestDuration) {
  // With a chance of 0.05, a draw of 0.03 gives a special bulb and a draw of 0.4 an ordinary one.
  const bool special = engine::random::Value() <= bulbSpecialFinal->Value().AsFloat();
  return SpawnBulbOfType(special ? BulbType::Type1 : BulbType::Type0, targetSmallestDuration);
}

bool BulbFactory::SpawnBulbOfType(BulbType type, bool targetSmallestDuration) {
  const int from = city->PathData().GetRandomSpawnIndex();
  Bulb* bulb = SpawnAt(type, from);
  // The result tells whether a bulb was made, not whether a building wants it: without one it
  // wanders.
  if (bulb) FindTarget(*bulb, from, true, targetSmallestDuration);
  return bulb != nullptr;
}

void BulbFactory::SpawInSequence(int count) {
  const int from = city->PathData().GetRandomSpawnIndex();
  for (int i = 0; i < count; ++i) {
    Bulb* bulb = SpawnAt(BulbType::Type0, from);
    // The node and the type are the same for the whole sequence, so there is no use in trying the
    // rest.
    if (!bulb) return;
    // The bulbs are all made and counted at once; only their departures are spread, at 0, 1, 2
    // seconds and so on. Each picks its building as it sets off, by the state of the city at that
    // moment.
    Extensions::Delay(*bulb, static_cast<float>(i),
                      [this, bulb, from] { FindTarget(*bulb, from, true, true); });
  }
}

GiantBulb& BulbFactory::SpawnGiantBulb(GiantBulb& prefab) {
  // The cast holds because the pool hands out a copy of `prefab`, which is itself a GiantBulb.
  auto& king = static_cast<GiantBulb&>(TakeFromPool(prefab));
  king.Owner().SetPosition(prefab.Owner().Position());
  king.Owner().SetRotation(prefab.Owner().Rotation());
  king.SetSpeed(Constants::BulbKingSpeed);
  const double need = city->CityData().MaxRequiredBulbOfUnlitBuildings().ToDouble();
  const double power = engine::random::Range(0.9f, 1.1f) * need * kingShareOfLargestNeed;
  // Rounded to a whole number, after the least power has been applied.
  king.UpdateParameter(std::nearbyint(std::max(leastKingPower, power)));
  return king;
}

bool BulbFactory::SpawnScaryBulb() {
  const int from = city->PathData().GetRandomSpawnIndex();
  Bulb* bulb = SpawnAt(BulbType::Scary, from);
  if (!bulb) return false;
  Haunt(*bulb, from);
  scaryBulbs.emplace_back(bulb);
  return true;
}

// The live set

void BulbFactory::Add(Bulb& bulb) { data.AddBulb(bulb); }

void BulbFactory::Remove(Bulb& bulb) {
  // This also serves a king who leaves from the throne and was not yet added to the live set.
  ReturnToPool(bulb);
  data.RemoveBulb(bulb);
}

void BulbFactory::ReturnToPool(Bulb& bulb) {
  ReleaseReservation(bulb);
  PoolingMaster::Despawn(bulb);
}

// There is no reservation to release, as Haunt makes none, and OnReturnedToPool strikes the bulb
// off the list.
void BulbFactory::RemoveScary(Bulb& bulb) { PoolingMaster::Despawn(bulb); }

void BulbFactory::OnReturnedToPool(engine::SceneObject& object) {
  // The pool reports a scene object and not a bulb, so the match is by owner. Handles that have
  // gone null are dropped in the same pass.
  std::erase_if(scaryBulbs, [&](const Bulb* bulb) { return !bulb || &bulb->Owner() == &object; });
}

// Saving

void BulbFactory::Save() { Save(city->CityData().DataStorage()); }

void BulbFactory::Save(IPersistentDataStorage& storage) { storage.Store(data); }

void BulbFactory::Prestige() {
  // A game that dies before the reloaded city first saves must still find them. They set off from the first
  // spawn node and not a drawn one: that is read only after a kill, and a draw would shift every seeded run.
  const Bulb* prefab = PrefabOf(BulbType::Type0);
  const std::vector<int>& spawns = city->PathData().spawnIndices;
  const BulbData first{.bulbType = BulbType::Type0,
                       .powerMultiplier = prefab ? prefab->data.powerMultiplier : SecuredDouble(1),
                       .from = spawns.empty() ? city->PathData().GetRandomSpawnIndex() : spawns.front(),
                       .skinKey = SkinManager::Instance().ActiveSkinKey()};
  // The live set itself is replaced by four equal records, because Save stores whatever `data`
  // holds.
  data.StartAnew(std::vector(BulbsAfterPrestige, first));
  Save();
}

void BulbFactory::SpawnRestore() {
  const auto* record =
      dynamic_cast<const BulbFactoryData::Data*>(city->CityData().DataStorage().GetData(data.id));
  // Without a record of the factory's own type there is nothing to put back.
  if (!record) return;
  for (const BulbData& saved : record->bulbDatas) {
    // Restore would send a scary bulb to a building, like any other.
    if (saved.bulbType != BulbType::Scary) Restore(saved);
  }
}

void BulbFactory::Restore(const BulbData& saved) {
  Bulb* bulb = SpawnAt(saved.bulbType, saved.from);
  if (!bulb) return;
  // The saved power must be in place before a target is sought, since a king's choice of building
  // goes by it.
  bulb->UpdateParameter(saved.powerMultiplier);
  bulb->ChangeView(saved.skinKey);
  if (bulb->IsKing()) {
    auto* king = dynamic_cast<GiantBulb*>(bulb);
    // The monument must know of a king who is already walking. It would otherwise count down to a
    // second one, and could not take this one off when he enters.
    city->KingController().SetKingBulb(king);
    if (king) king->SetKingController(city->KingController());
    bulb->SetSpeed(Constants::BulbKingSpeed);
  }

  // The bulb keeps its former destination if the city still has that building, and else looks for
  // another from the same node.
  if (Building* building = city->GetBuildingByID(saved.toBuilding)) {
    SetBuildingTarget(*bulb, saved.from, *building);
  } else if (bulb->IsKing()) {
    FindOptimalTarget(*bulb, saved.from, true);
  } else {
    FindTarget(*bulb, saved.from, true, false);
  }
  bulb->SetRandomPositionOnStart();
}

// Where bulbs go. A walk's callbacks belong to its bulb, which is a child of the factory.

void BulbFactory::FindTarget(Bulb& bulb, int from, bool canTargetRandom, bool targetSmallestDuration) {
  Building* building = targetSmallestDuration ? city->GetCanEnterBuildingWithSmallestDuration()
                                              : city->GetRandomCanEnterBuilding();
  Send(bulb, from, building, canTargetRandom);
}

void BulbFactory::FindOptimalTarget(Bulb& bulb, int from, bool canTargetRandom) {
  Send(bulb, from, city->GetCanEnterBuildingWithPower(bulb.EffectivePower()), canTargetRandom);
}

void BulbFactory::Send(Bulb& bulb, int from, Building* building, bool canTargetRandom) {
  if (building) {
    SetBuildingTarget(bulb, from, *building);
  } else if (canTargetRandom) {
    SetRandomTarget(bulb, from);
  }
}

void BulbFactory::SetBuildingTarget(Bulb& bulb, int from, Building& building) {
  // Must precede the new walk, while `toBuilding` still names the former building.
  ReleaseReservation(bulb);
  const auto reserve = [&bulb, &building](int, int) { building.DataWrapper().BulbWillEntered(bulb); };
  const auto turnAwayIfLit = [this, &bulb, &building](int) {
    // Other bulbs may light the building while this one is under way. It then turns to another
    // from the node it has reached, or wanders.
    if (building.Data().Lit()) FindTarget(bulb, bulb.data.from, true, false);
  };
  bulb.DoWalk(from, building, reserve, turnAwayIfLit, [this, &bulb, &building] { Enter(bulb, building); });
}

void BulbFactory::SetRandomTarget(Bulb& bulb, int from) {
  ReleaseReservation(bulb);
  const int to = city->PathData().GetRandomNormalIndex();
  // Wandering is refused here, so a fruitless look leaves the present walk alone. If it were
  // allowed, the bulb would draw a new destination at each node. At the end of the walk it is
  // allowed, so that the bulb does not come to a stand.
  const auto lookAround = [this, &bulb](int) { FindTarget(bulb, bulb.data.from, false, false); };
  bulb.DoWalk(from, to, {}, lookAround, [this, &bulb, to] { FindTarget(bulb, to, true, false); });
}

void BulbFactory::Haunt(Bulb& bulb, int from) {
  const int to = city->PathData().GetRandomNormalIndex();
  // Each walk starts the next from where it ended, so the bulb roams on until it is taken back to
  // the pool.
  bulb.DoWalk(from, to, {}, {}, [this, &bulb, to] { Haunt(bulb, to); });
}

void BulbFactory::Enter(Bulb& bulb, Building& building) {
  // The bulb stops walking before its building counts it: a building that lights saves the city, and that
  // save must not list the bulb both inside and on its way. The monument takes off only the king it holds,
  // and taking one off twice does nothing more.
  if (bulb.IsKing()) city->KingController().RemoveKingBulb();
  data.RemoveBulb(bulb);
  building.DataWrapper().BulbEntered(bulb);
  // A king whom the monument held has already gone back to the pool through RemoveKingBulb, and
  // must not be returned twice.
  if (bulb.IsLive()) ReturnToPool(bulb);
}

void BulbFactory::ReleaseReservation(Bulb& bulb) {
  if (Building* building = city->GetBuildingByID(bulb.data.toBuilding))
    building->Data().BulbTurnedAway(bulb.EffectivePowerParameter());
  // Cleared so that the same building is not told twice about one bulb.
  bulb.data.toBuilding.clear();
}
