/*
 * Checks how a factory keeps track of live bulbs and which of them it writes to storage. FakeBulb
 * stands in for a bulb of the scene, with a fixed power and a switch for being live. The test adds
 * and removes bulbs, stores the factory and reads the file through a second storage.
 */
#include "economy/bulbs/BulbFactoryData.h"

#include "core/events/EventDispatcher.h"
#include "core/storage/CityDataStorage.h"
#include "support/EngineTest.h"

namespace {

using LiveBulbs = EngineTest;

struct FakeBulb : engine::Object, ILiveBulb {
  const BulbData& GetBulbData() const override { return data; }
  SecuredDouble EffectivePower() const override { return 2.5; }
  bool IsLive() const override { return active; }

  BulbData data{BulbData::BulbType::Type2, 70, 4, "c1-a2", "cat"};
  bool active = true;
};

TEST_F(LiveBulbs, AreCountedOnceAndSavedWhileActive) {
  FakeBulb king, hidden, arrived;
  hidden.active = false;
  int announced = 0;
  EventDispatcher::Instance().AddListener(Pellum::EventType::BulbChanged, &king, [&] { ++announced; });
  BulbFactoryData factory;
  factory.id = "bulbs";
  for (FakeBulb* bulb : {&king, &king, &hidden, &arrived}) factory.AddBulb(*bulb);
  factory.RemoveBulb(arrived);
  // Four additions and one removal are each announced, even the repeated addition of king, which
  // is counted once.
  EXPECT_EQ(announced, 5);
  EXPECT_EQ(factory.Count(), 2);
  // Two bulbs at 2.5 each; the hidden one counts here but is left out of the saved data.
  EXPECT_EQ(factory.TotalBulbs(), 5);

  const auto file = CityDataStorage::CreateBinaryStorage("city.dat");
  file->Store(factory);
  file->Save();
  const auto reread = CityDataStorage::CreateBinaryStorage("city.dat");
  const auto& saved = dynamic_cast<const BulbFactoryData::Data&>(*reread->GetData("bulbs")).bulbDatas;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].bulbType, BulbData::BulbType::Type2);
  EXPECT_EQ(saved[0].powerMultiplier, 70);
  EXPECT_EQ(saved[0].toBuilding, "c1-a2");
}

}  // namespace
