#include <cmath>

#include "publisher_sdk/SdkTest.h"
#include "publisher_sdk/queue/EventLocalStorage.h"
#include "support/FaultyFileSystem.h"

namespace Tessaly::Sdk {
namespace {

class StashTest : public SdkTest {
protected:
  StashTest() { SetAddresses("", ""); }
  void Plant(const std::string& text) { platform.files->Write(path, text); }

  const std::filesystem::path path = EventLocalStorage::Path();
};

TEST_F(StashTest, RestoringDropsWhatIsFourteenDaysOldAndKeepsTheRestOnDisk) {
  Plant(R"([{"event_name":"old","generated_at":"2026-05-18T10:00:00.0000000Z"},
            {"event_name":"kept","generated_at":"2026-05-18T11:00:00.0000000Z"},
            {"event_name":"kept"}, {"event_name":"kept","generated_at":"soon"}])");
  Construct();
  sdk->NetworkManager().Initialize();
  EXPECT_EQ(Stashed().size(), 3u);
  EXPECT_EQ(Stashed("kept").size(), 3u);
}

TEST_F(StashTest, ADamagedStashIsKeptAsideAndGivesWhatCameBeforeTheDamage) {
  const std::pair<std::string, std::size_t> cases[] = {
      {R"([{"a":1},{"b")", 0}, {"{}", 0}, {R"([{"a":1},2,{}])", 1}};
  for (const auto& [text, readable] : cases) {
    Plant(text);
    EXPECT_EQ(EventLocalStorage::LoadFromFile().size(), readable) << text;
    EXPECT_EQ(platform.files->Read(path.string() + "-damaged"), text);
    platform.files->Remove(path.string() + "-damaged");
  }
}

TEST_F(StashTest, APowerCutAtAnyMomentOfALaunchLosesNothing) {
  for (int operations = 0;; ++operations) {
    sdk.reset();
    auto owned = std::make_unique<support::FaultyFileSystem>();
    support::FaultyFileSystem& disk = *owned;
    platform.files = std::move(owned);
    disk.Plant(path, R"([{"event_name":"precious"}])");
    Construct();
    disk.CutPowerAfter(operations);
    sdk->Start(true, true, std::nullopt);
    Run(1);
    const bool struck = disk.Struck();
    disk.Reboot(support::FaultyFileSystem::Names::Kept);
    ASSERT_EQ(Stashed("precious").size(), 1u) << operations;
    if (!struck) break;
  }
}

TEST_F(StashTest, ANumberThatIsNotFiniteLeavesTheStashReadable) {
  Launch();
  sdk->TrackLaunch(std::nan(""), HUGE_VAL, 1);
  Step();
  Launch();
  EXPECT_EQ(Stashed("launch").size(), 1u);
}

TEST_F(StashTest, WithABacklogChangesShareAWriteButAPauseDoesNotWait) {
  Launch();
  Track(400);
  Run(1);
  log.clear();
  Track(50);
  Run(1);
  EXPECT_EQ(Logged("Writing event stash"), 1);
  EXPECT_EQ(Stashed("custom").size(), 450u);

  Track(1);
  world.SetPaused(true);
  Track(1);
  EXPECT_EQ(Stashed("custom").size(), 452u);
}

}  // namespace
}  // namespace Tessaly::Sdk
