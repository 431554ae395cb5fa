/*
 * Checks that SaveMeaning gives the same number for two saves that differ only in masks, in the
 * time of the save or in a power-up's remaining time, and a different one once the gold or a
 * power-up's end changes. Each case builds a content map, turns it into a SaveNode and compares
 * its number with that of one baseline.
 */
#include "core/storage/SaveMeaning.h"

#include <memory>

#include "core/storage/SaveMapping.h"
#include "economy/power_ups/PowerUp.h"
#include "support/EngineTest.h"

namespace {

using Content = std::map<std::string, engine::Value, std::less<>>;

class SaveMeaningTest : public EngineTest {
protected:
  static Content City(double gold, double endTime, double remaining, double time) {
    auto powerUp = std::make_shared<PowerUp::Data>();
    powerUp->endTime = endTime;
    powerUp->remaining = remaining;
    return {{"__gold__", SecuredDouble(gold)},
            {"c1-candy-rush", std::shared_ptr<AbstractPersistentData>(powerUp)},
            {"_last_active_ts_", time}};
  }
  // The key named here is the one to leave out, so a save at 160 must match one at 100.
  static std::uint64_t MeaningOf(const Content& content) {
    return SaveMeaning(ToSaveNode(content), {"_last_active_ts_"});
  }
};

TEST_F(SaveMeaningTest, ASaveMeansTheSameUnlessMoreThanItsMasksAndStampsChange) {
  const std::uint64_t before = MeaningOf(City(5, 50, 10, 100));
  const struct {
    const char* change;
    Content after;
    bool differs;
  } cases[] = {
      {"nothing but the masks", City(5, 50, 10, 100), false},
      {"the time a power-up has still to run", City(5, 50, 9, 100), false},
      {"the time of the save", City(5, 50, 10, 160), false},
      {"the gold", City(6, 50, 10, 100), true},
      {"the end of the power-up", City(5, 70, 10, 100), true},
  };
  for (const auto& [change, after, differs] : cases) {
    EXPECT_EQ(MeaningOf(after) != before, differs) << change;
  }
}

}  // namespace
