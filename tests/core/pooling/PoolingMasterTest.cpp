/*
 * Follows pooled copies through Spawn and Despawn, holding them by handles that turn false once
 * the object is destroyed. The fixture's prefab has a timer of one second, so a copy can go back
 * either by a call or by the passing of simulated time. Idle copies are inactive children of an
 * object named Pooling Master, which belongs to the current scene.
 */
#include "core/pooling/PoolingMaster.h"

#include "core/wex/CLog.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "support/EngineTest.h"

namespace wex::pooling {
namespace {

using engine::SceneObject;
using Copy = engine::Handle<SceneObject>;

class Pool : public EngineTest {
protected:
  static SceneObject& Prefab(const std::string& name, std::string yaml) {
    engine::Assets::AddText(name, std::move(yaml));
    return engine::Assets::Load<engine::Template>(name).Root();
  }

  Copy Take() { return &PoolingMaster::Spawn(spark); }

  SceneObject& spark = Prefab("TestSpark", "DespawnTimer: {delayForDespawn: 1}");
};

TEST_F(Pool, CopiesComeBackInTheOrderTheyWereReturnedAndOnlyOnce) {
  const Copy a = Take();
  const Copy b = Take();
  PoolingMaster::Despawn(*b);
  // The repeated return must change nothing. If b were queued twice, the second Take would give b
  // again instead of a.
  PoolingMaster::Despawn(*b);
  PoolingMaster::Despawn(*a);
  EXPECT_FALSE(a->IsActive());
  EXPECT_EQ(Take(), b);
  EXPECT_EQ(Take(), a);
  EXPECT_TRUE(a->IsActive());
}

TEST_F(Pool, AnEarlyReturnCancelsTheTimerAndEachSpawnStartsItAgain) {
  const Copy copy = Take();
  Run(0.6);
  PoolingMaster::Despawn(*copy);
  ASSERT_EQ(Take(), copy);
  // Had the first timer survived the early return, it would end in this run, at 1.2 seconds in
  // all. The new one has 0.4 seconds left.
  Run(0.6);
  EXPECT_TRUE(copy->IsActive());
  Run(0.6);
  EXPECT_FALSE(copy->IsActive());
}

TEST_F(Pool, ASettingNamesPreloadsAndLimitsAPool) {
  engine::Assets::AddText("TestPools", R"(
class: PoolingMasterSetting
PrefabProfiles: [{Prefab: TestSpark, name: spark, AllowGrow: false, PoolSize: 2, PreloadQty: 2}]
)");
  Spawn("PoolingMasterLoader: {setting: TestPools}");
  EXPECT_EQ(world.FindObject("Pooling Master")->Children().size(), 2);
  EXPECT_EQ(PoolingMaster::Spawn("smoke"), nullptr);

  // The name and the prefab lead to the same pool, which holds two and may not grow. The third
  // request still gets an object, but its return destroys it instead of keeping it.
  const Copy copies[] = {PoolingMaster::Spawn("spark"), Take(), Take()};
  for (const Copy& copy : copies) PoolingMaster::Despawn(*copy);
  Step();
  EXPECT_TRUE(copies[0] && copies[1] && !copies[2]);
}

TEST_F(Pool, IdleCopiesDieWithTheirSceneAndThePoolGoesOnInTheNext) {
  engine::Assets::AddText("TestField", "name: Field");
  // The second round proves that the pool still works after its idle copies and their parent went
  // with the first scene.
  for (int scene = 0; scene < 2; ++scene) {
    const Copy copy = Take();
    PoolingMaster::Despawn(*copy);
    EXPECT_EQ(copy->Parent()->Name(), "Pooling Master");
    world.LoadScene("TestField");
    Step();
    EXPECT_FALSE(copy);
  }
}

TEST_F(Pool, AStrangerIsDestroyedWithAWarningThatOnlyTheDeviceLogShows) {
  const Copy first = &SceneObject::Create("First");
  const Copy second = &SceneObject::Create("Second");
  // The device log is still off here, so this warning is not among the logged lines and the count
  // below stays at one.
  PoolingMaster::Despawn(*first);
  CLog::SetEnabledDeviceLog(true);
  PoolingMaster::Despawn(*second, 0.5f);
  Run(1);
  EXPECT_FALSE(first || second);
  EXPECT_EQ(Logged("WEX>"), 1);
  EXPECT_EQ(Logged("WEX>Destroyed gameobject Second because of missing original prefab"), 1);
}

}  // namespace
}  // namespace wex::pooling
