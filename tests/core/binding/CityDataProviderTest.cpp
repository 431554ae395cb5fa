/*
 * Binds a label to the gold of the current city, then switches and reloads, and checks that the
 * old city's gold no longer reaches the label's provider.
 */
#include "core/binding/CityDataProvider.h"

#include "economy/EconomyTest.h"
#include "engine/widgets/Text.h"

namespace {

class CityBindings : public SmallCityTest {};

TEST_F(CityBindings, FollowTheGoldAndLetGoOfTheCityThatTheyWatchedAfterAJourney) {
  engine::SceneObject& label = Spawn("{Text: ~, CityDataProvider: ~, DataBinder: Gold on gold}");
  city.SetGold(1234);
  EXPECT_EQ(label.Get<engine::Text>()->GetText(), "1.2k");

  const Counter changes(label.Get<IDataProvider>()->OnDataChangedEvent);
  Cities::Switch();
  Cities::ReloadCurrent();
  label.SetActive(false);
  city.SetGold(5);
  EXPECT_EQ(changes.count, 0);
}

}  // namespace
