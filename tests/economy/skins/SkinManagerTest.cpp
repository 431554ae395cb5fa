/*
 * Takes the skin manager through unlocking, activating, saving and loading in a booted city, and
 * reads the outcome from skin flags, keys, the visible list and log lines. Start wakes the manager
 * and then loads it, so what a test arranges before Start is the state that loading finds.
 */
#include "economy/skins/SkinManager.h"

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/profile/Settings.h"
#include "core/storage/LegacyDataStorages.h"
#include "core/storage/SettingsDataStorage.h"
#include "economy/EconomyTest.h"
#include "monetisation/store/Store.h"
#include "platform/Preferences.h"

namespace {

using testing::ElementsAre;

class Skins : public EconomyTest {
protected:
  static BulbSkinData& Skin(const std::string& name) {
    return engine::Assets::Load<BulbSkinData>("SkinManager/" + name);
  }

  void Start() {
    skins.Wakeup();
    skins.Load();
  }

  std::vector<std::string> Visible() const {
    std::vector<std::string> ids;
    for (const BulbSkinData* skin : skins.VisibleSkins()) ids.push_back(skin->id);
    return ids;
  }

  // Members are initialised in declaration order, so Boot has run before the manager and the skin
  // are fetched.
  CityData& city = Boot();
  SkinManager& skins = SkinManager::Instance();
  BulbSkinData& alien = Skin("Alien");
};

TEST_F(Skins, OneIsSoldOnceItsBuildingIsLitAndKeptForGood) {
  Start();
  alien.Unlock();
  skins.ActivateSkin(alien);
  // Both refusals are only logged: Unlock and ActivateSkin return normally and leave Default
  // current.
  EXPECT_EQ(Logged("not yet available") + Logged("Skin Alien not unlocked"), 2);
  EXPECT_TRUE(Skin("Default").IsCurrent());

  Light(*alien.TargetBuilding());
  EXPECT_EQ(Logged("OnSkinUnlocked"), 1);
  alien.Unlock();
  skins.ActivateSkin(alien);
  EXPECT_FALSE(Skin("Default").IsCurrent());

  city.Prestige();
  skins.Save();
  Start();
  EXPECT_TRUE(alien.Unlocked());
  EXPECT_EQ(skins.ActiveSkinKey(), "alien");
}

TEST_F(Skins, ABuildingLitBeforeAPrestigeStillCountsAtLoad) {
  // Lit before Start, so the manager has to find the building at load; Flower, whose building
  // stays dark, is the counterexample.
  Light(*alien.TargetBuilding());
  city.Prestige();
  Start();
  EXPECT_TRUE(alien.Available());
  EXPECT_FALSE(Skin("Flower").Available());
}

TEST_F(Skins, TheListHidesWhatCannotBeHadNow) {
  Start();
  EXPECT_THAT(Visible(), ElementsAre("default", "alien", "flower", "lantern"));
  EXPECT_FALSE(Pellum::Settings::ShowCandies());

  // Holding exactly the price is enough to bring Pumpkin into the list.
  Pellum::Settings::SetCandies(Skin("Pumpkin").CostValue());
  skins.HandleBuyChristmasPack(false);
  skins.HandleBuySuperSkins(true);
  EXPECT_THAT(Visible(), ElementsAre("random", "default", "flame", "disco", "cat", "christmas", "alien",
                                     "flower", "lantern", "pumpkin"));
  EXPECT_TRUE(Pellum::Settings::ShowCandies());
  EXPECT_EQ(skins.CurrentSkinKey(), "flame");
}

TEST_F(Skins, TheRandomEntryDrawsAmongTheUnlocked) {
  Start();
  alien.UnlockByDollar();
  skins.ActivateSkin(*skins.random);
  std::set<std::string> drawn;
  // Each read of the key draws again while the random entry is active. Fifty draws make it
  // practically certain that both unlocked skins turn up, and the set returns them sorted.
  for (int bulb = 0; bulb < 50; ++bulb) drawn.insert(skins.ActiveSkinKey());
  EXPECT_THAT(drawn, ElementsAre("alien", "default"));
}

TEST_F(Skins, ABoughtPackComesBackWithoutItsRecords) {
  platform.preferences->SetString("iap-skins_pack_regular", "1");
  Store::Initialize();
  Start();
  EXPECT_EQ(skins.UnlockedSkins().size(), 4);
  EXPECT_EQ(skins.CurrentSkinKey(), "default");
}

TEST_F(Skins, MigratedRecordsSurviveASaveBeforeTheyAreLoaded) {
  JsonDataStorage legacy(FileUtils::GetDocumentPath(JsonDataStorage::FileName));
  alien.UnlockByDollar();
  legacy.Store(alien);
  legacy.Set(SettingsDataStorage::CurrentSkinKey, std::string("alien"));
  skins.Wakeup();

  skins.MigrateData(legacy);
  // Saving between migration and loading must not overwrite the migrated records with state that
  // has not been loaded yet.
  Pellum::Settings::SaveCommonData();
  Start();
  EXPECT_TRUE(alien.Unlocked());
  EXPECT_TRUE(alien.IsCurrent());
}

}  // namespace
