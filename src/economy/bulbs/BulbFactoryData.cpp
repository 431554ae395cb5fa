/*
 * Keeps the list of walking bulbs, dispatches an event when it is asked to add or remove one, and
 * turns the list into a record for saving. Entries are handles that may be empty, so each reader
 * tests them first. Once StartAnew has been called, the record is taken from its list and not from
 * the walking bulbs.
 */
#include "economy/bulbs/BulbFactoryData.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "engine/reflection/Registry.h"

void BulbFactoryData::Register(engine::Registry& types) {
  types.Enum<BulbData::BulbType>("BulbData.BulbType", {"Type0", "Type1", "Type2", "Scary"});
  types.Class<BulbData>("BulbData")
      .Field("bulbType", &BulbData::bulbType)
      .Field("powerMultiplier", &BulbData::powerMultiplier)
      .Field("from", &BulbData::from)
      .Field("toBuilding", &BulbData::toBuilding)
      .Field("skinKey", &BulbData::skinKey);
  types.Class<Data, AbstractPersistentData>("BulbFactoryData.Data").Field("bulbDatas", &Data::bulbDatas);
  types.Class<BulbFactoryData>("BulbFactoryData")
      .Field("id", &BulbFactoryData::id)
      .Property("Count", &BulbFactoryData::Count)
      .Property("TotalBulbs", &BulbFactoryData::TotalBulbs);
}

int BulbFactoryData::Count() const {
  return static_cast<int>(
      std::ranges::count_if(bulbs, [](const ILiveBulb* bulb) { return bulb != nullptr; }));
}

float BulbFactoryData::TotalBulbs() const {
  float total = 0;
  for (const ILiveBulb* bulb : bulbs) {
    if (bulb) total += bulb->EffectivePower().AsFloat();
  }
  return total;
}

void BulbFactoryData::AddBulb(ILiveBulb& bulb) {
  // A bulb already in the list is not added again, though the event is still dispatched.
  if (std::ranges::count(bulbs, &bulb, &engine::Handle<ILiveBulb>::Get) == 0) bulbs.push_back(&bulb);
  EventDispatcher::Instance().Dispatch(Pellum::EventType::BulbChanged);
}

void BulbFactoryData::RemoveBulb(ILiveBulb& bulb) {
  // Sweeps out empty handles along with the given bulb.
  std::erase_if(bulbs, [&](const ILiveBulb* each) { return !each || each == &bulb; });
  EventDispatcher::Instance().Dispatch(Pellum::EventType::BulbChanged);
}

// Replaces what is saved but leaves the walking bulbs as they are. An empty list counts too and
// saves no bulbs.
void BulbFactoryData::StartAnew(std::vector<BulbData> first) { startingAnew = std::move(first); }

std::shared_ptr<AbstractPersistentData> BulbFactoryData::GetPersistentData() {
  auto record = std::make_shared<Data>();
  if (startingAnew) {
    record->bulbDatas = *startingAnew;
    return record;
  }
  for (const ILiveBulb* bulb : bulbs) {
    // Bulbs whose scene object is inactive are left out of the record, although Count and
    // TotalBulbs include them.
    if (bulb && bulb->IsLive()) record->bulbDatas.push_back(bulb->GetBulbData());
  }
  return record;
}
