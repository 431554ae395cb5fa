/*
 * Checks that tracked events survive kills, power cuts, full disks and damaged files, and that
 * events which left do not return. On disk, the queue is a stash, a JSON list of events, plus a
 * journal of later changes, one per line; Stashed reads both as the next launch would. Tests plant
 * files or track events, break something at a chosen moment, and compare the disk with what was
 * tracked or queued. Replacing the root stands for a kill, and a faulty file system for a power
 * cut.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/SdkTest.h"
#include "publisher_sdk/queue/EventLocalStorage.h"
#include "support/FaultyFileSystem.h"

namespace Tessaly::Sdk {
namespace {

class StashTest : public SdkTest {
protected:
  // With no addresses nothing can be delivered, so tracked events stay in the queue. Tests in
  // which events must leave set an address again.
  StashTest() { SetAddresses("", ""); }
  void Plant(const std::string& text) { platform.files->Write(path, text); }
  /// Ends the run, and puts a new disk in memory in place of the last.
  support::FaultyFileSystem& FreshFaultyDisk() {
    // The old run must end before its disk is replaced, so that its last writes cannot land on the
    // new one.
    sdk.reset();
    auto owned = std::make_unique<support::FaultyFileSystem>();
    support::FaultyFileSystem& disk = *owned;
    platform.files = std::move(owned);
    // The platform owns the disk, so this reference lasts until the next call puts another in its
    // place.
    return disk;
  }

  const std::filesystem::path path = EventLocalStorage::Path();
};

TEST_F(StashTest, RestoringDropsWhatIsFourteenDaysOldAndKeepsTheRestOnDisk) {
  // The first event is exactly fourteen days old by the test's clock and is dropped; the second is
  // an hour younger and stays. An event with no time, or with one that cannot be read, is kept
  // too.
  Plant(R"([{"event_name":"old","generated_at":"2026-05-18T10:00:00.0000000Z"},
            {"event_name":"kept","generated_at":"2026-05-18T11:00:00.0000000Z"},
            {"event_name":"kept"}, {"event_name":"kept","generated_at":"soon"}])");
  Construct();
  sdk->NetworkManager().Initialize();
  EXPECT_EQ(Stashed().size(), 3u);
  // The same number as the total, so the three left are the kept ones.
  EXPECT_EQ(Stashed("kept").size(), 3u);
}

TEST_F(StashTest, ADamagedStashIsKeptAsideAndGivesWhatCameBeforeTheDamage) {
  // The number is how many events can still be read. Text that is cut short or is no list gives
  // none; a whole list gives the events before its first entry that is not an object, so the {}
  // after the 2 is not counted.
  const std::pair<std::string, std::size_t> cases[] = {
      {R"([{"a":1},{"b")", 0}, {"{}", 0}, {R"([{"a":1},2,{}])", 1}};
  for (const auto& [text, readable] : cases) {
    Plant(text);
    EXPECT_EQ(EventLocalStorage::LoadFromFile().size(), readable) << text;
    EXPECT_EQ(platform.files->Read(path.string() + "-damaged"), text);
    // Clears the copy, so that the next case cannot pass on this one's.
    platform.files->Remove(path.string() + "-damaged");
  }
}

TEST_F(StashTest, AJournalThatCannotBeReadIsKeptAside) {
  support::FaultyFileSystem& disk = FreshFaultyDisk();
  disk.Plant(path, R"([{"event_name":"a","event_uuid":"1"}])");
  const std::string journal = R"({"event_name":"b","event_uuid":"2"})"
                              "\n";
  disk.Plant(EventLocalStorage::JournalPath(), journal);
  // The bytes are there but reading them fails, which must not be taken for an empty journal.
  disk.FailReading(EventLocalStorage::JournalPath());
  Construct();
  sdk->NetworkManager().Initialize();
  EXPECT_EQ(disk.Contents()[EventLocalStorage::JournalPath().string() + "-damaged"], journal);
  EXPECT_EQ(Stashed().size(), 1u);
}

TEST_F(StashTest, APowerCutAtAnyMomentOfALaunchLosesNothing) {
  // Each pass allows one more disk operation before the cut, so that the cut falls on each step of
  // the launch in turn. The loop ends with the first launch that finishes before its cut; a failed
  // assertion leaves it too.
  for (int operations = 0;; ++operations) {
    support::FaultyFileSystem& disk = FreshFaultyDisk();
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

TEST_F(StashTest, TheJournalIsReadOverTheStashAndWhatAKillCutShortIsSkipped) {
  const std::string a = R"({"event_name":"a","event_uuid":"1"})",
                    b = R"({"event_name":"b","event_uuid":"2"})",
                    c = R"({"event_name":"c","event_uuid":"3"})";
  // A journal line is either an event to add or a list of uuids to remove: ["1","3"] takes out a
  // and c, leaving b. An event whose uuid is already in the stash is not added twice, and one
  // without a uuid is not added at all. A line cut short is skipped, but the whole line after it
  // still counts.
  const struct {
    std::optional<std::string> stash;
    std::string journal;
    std::vector<std::string> restored;
  } cases[] = {
      {"[" + a + "," + b + "]", c + "\n", {"a", "b", "c"}},
      {std::nullopt, a + "\n" + b + "\n", {"a", "b"}},
      // A kill between writing the stash whole and removing the journal.
      {"[" + a + "]", a + "\n", {"a"}},
      {"[" + a + "," + b + "]", c + "\n" + R"(["1","3"])" + "\n", {"b"}},
      {"[" + a + "]", b + "\n" + c.substr(0, 20), {"a", "b"}},
      // A write that failed, and the next one after it.
      {"[" + a + "]", b.substr(0, 20) + "\n" + c + "\n", {"a", "c"}},
      // Older runs wrote events without a uuid, which a line cannot tell apart.
      {R"([{"event_name":"n"}])",
       R"({"event_name":"n","attempt_number":2})"
       "\n",
       {"n"}},
  };
  for (const auto& [stash, journal, restored] : cases) {
    // Removes the last case's stash, as a case without one must start with no file.
    platform.files->Remove(path);
    if (stash) Plant(*stash);
    platform.files->Write(EventLocalStorage::JournalPath(), journal);
    Construct();
    sdk->NetworkManager().Initialize();
    std::vector<std::string> names;
    for (const JsonValue& event : Stashed()) names.push_back(event["event_name"].ToString());
    EXPECT_EQ(names, restored) << journal;
    // Initialize has folded the journal into the stash, so its lines must not be left to be
    // replayed again.
    EXPECT_FALSE(platform.files->Exists(EventLocalStorage::JournalPath())) << journal;
  }
}

TEST_F(StashTest, APowerCutAtAnyMomentOfALaunchLosesNothingOfTheJournal) {
  // Both kinds of reboot are tried at each count of operations, so the order of the launch's
  // writes has to hold under either.
  for (const auto names : {support::FaultyFileSystem::Names::Kept, support::FaultyFileSystem::Names::Lost}) {
    for (int operations = 0;; ++operations) {
      support::FaultyFileSystem& disk = FreshFaultyDisk();
      disk.Plant(path, R"([{"event_name":"precious"}])");
      disk.Plant(EventLocalStorage::JournalPath(), R"({"event_name":"journaled","event_uuid":"1"})"
                                                   "\n");
      Construct();
      disk.CutPowerAfter(operations);
      sdk->Start(true, true, std::nullopt);
      Run(1);
      const bool struck = disk.Struck();
      disk.Reboot(names);
      ASSERT_EQ(Stashed("precious").size(), 1u) << operations;
      // Exactly one: the event must be neither lost nor doubled when the cut falls between writing
      // the stash and removing the journal.
      ASSERT_EQ(Stashed("journaled").size(), 1u) << operations;
      if (!struck) break;
    }
  }
}

TEST_F(StashTest, WhatWasTrackedSurvivesAPowerCutOnceItsFrameIsOver) {
  support::FaultyFileSystem& disk = FreshFaultyDisk();
  Launch();
  Track(400);
  Run(1);
  // The last five get a single frame to reach the disk, unlike the 400 before them.
  Track(5);
  Step();
  // Zero operations are left, so nothing more can be written after this point.
  disk.CutPowerAfter(0);
  disk.Reboot(support::FaultyFileSystem::Names::Lost);
  EXPECT_EQ(Stashed("custom").size(), 405u);
}

TEST_F(StashTest, WhatWasTrackedWhilePausedSurvivesAPowerCutAtOnce) {
  support::FaultyFileSystem& disk = FreshFaultyDisk();
  Launch();
  // Paused before the event is tracked, and no step follows, so Track itself has to bring it to
  // disk.
  world.SetPaused(true);
  Track(1);
  disk.CutPowerAfter(0);
  disk.Reboot(support::FaultyFileSystem::Names::Lost);
  EXPECT_EQ(Stashed("custom").size(), 1u);
  world.SetPaused(false);
}

TEST_F(StashTest, WhatWasTrackedOnAFullDiskReachesItWithTheFirstWriteThatItTakesAgain) {
  for (const bool paused : {false, true}) {
    support::FaultyFileSystem& disk = FreshFaultyDisk();
    Launch();
    Track(3);
    Run(1);
    world.SetPaused(paused);
    // A full disk refuses every write, as a cut power does; the room that comes back loses nothing synced.
    disk.CutPowerAfter(0);
    // These 125 cannot be written while the disk refuses, and stay in memory alone.
    Track(125);
    Run(1);
    disk.Reboot(support::FaultyFileSystem::Names::Kept);
    // No step follows, so the writes made within this call must also carry the 125 that were
    // refused: 3 + 125 + 5 = 133.
    Track(5);
    // Killed before the frame ends.
    EXPECT_EQ(Stashed("custom").size(), 133u) << paused;
    // The next pass launches and runs frames, which needs a world that is not paused.
    world.SetPaused(false);
  }
}

TEST_F(StashTest, ANumberThatIsNotFiniteLeavesTheStashReadable) {
  Launch();
  // JSON has no form for either number; written as they are, they would make the list unreadable
  // for the next run.
  sdk->TrackLaunch(std::nan(""), HUGE_VAL, 1);
  Step();
  Launch();
  EXPECT_EQ(Stashed("launch").size(), 1u);
}

/// The uuids of events, sorted.
std::vector<std::string> UuidsOf(const JsonValue::List& events) {
  std::vector<std::string> uuids;
  for (const JsonValue& event : events) uuids.push_back(event["event_uuid"].ToString());
  // Sorting lets the queue and the disk be compared whatever their order, while a duplicate still
  // shows.
  std::ranges::sort(uuids);
  return uuids;
}

TEST_F(StashTest, AQueuedEventIsOnDiskBeforeTheCallReturnsWhateverTheBacklog) {
  // An empty queue, a single event and a long backlog, since how a change is written may depend on
  // what is already there.
  for (const int backlog : {0, 1, 400}) {
    platform.files->Remove(path);
    Launch();
    Track(backlog);
    Run(1);
    // A purchase, and what it gave, in one frame; then the game is killed: no frame ends, nothing pauses.
    sdk->TrackCustomEvent("gold", {}, "");
    sdk->TrackPurchase("sku", "id", "", "", EventPlacementType::Main, "group");
    // Taken before the root is replaced, as the queue in memory goes with it.
    const auto held = UuidsOf(EventsIn(sdk->NetworkManager().EventQueueJson()));
    Construct();
    // Initialize without Start reads back what the killed run left, without launching a new
    // session.
    sdk->NetworkManager().Initialize();
    EXPECT_EQ(UuidsOf(Stashed()), held) << backlog;
    EXPECT_EQ(Stashed("purchase").size(), 1u) << backlog;
  }
}

TEST_F(StashTest, AfterEveryFrameTheDiskHoldsWhatTheQueueHolds) {
  // Unlike most tests here, this one needs a publisher that answers, so that events also leave the
  // queue.
  SetAddresses("https://main.test/", "");
  // Older runs wrote events without a uuid.
  Plant(R"([{"event_name":"nameless"}])");
  Launch();
  Track(400);
  sdk->TrackPurchase("sku", "id", "", "", EventPlacementType::Main, "group");
  const auto held = [&] { return EventsIn(sdk->NetworkManager().EventQueueJson()); };
  for (int frame = 0; frame < 3 * 60; ++frame) {
    Step();
    // Tracked after the step, so the comparison below also covers an event whose frame has not
    // ended.
    if (frame % 20 == 0) Track(1);
    // Compared in each of the 180 frames, while batches are confirmed and new events join.
    ASSERT_EQ(UuidsOf(Stashed()), UuidsOf(held())) << frame;
  }
  // They were confirmed, and left.
  EXPECT_LT(held().size(), 100u);
}

TEST_F(StashTest, AKillBeforeTheOldJournalIsRemovedBringsBackNoEventThatLeft) {
  SetAddresses("https://main.test/", "");
  for (const bool refused : {false, true}) {
    support::FaultyFileSystem& disk = FreshFaultyDisk();
    // Older runs wrote events without a uuid: a confirmed batch that holds one makes a new stash at once.
    if (!refused) disk.Plant(path, R"([{"event_name":"nameless"}])");
    // The uuids that the publisher took or refused; none of them may come back from disk.
    UuidSet left;
    // The first post is refused for its custom events, and the rest of it waits to be posted again.
    trouble = [&, first = true](const Request& request) mutable -> Trouble {
      // The order of these tests matters: exchange runs only for a batch, so other requests do not
      // use up the one refusal.
      if (!refused || !FakePublisher::Asks(request, "batch") || !std::exchange(first, false)) return {};
      JsonValue::List uuids;
      for (const JsonValue& event : EventsIn(request.body)) {
        if (event["event_name"].ToString() != "custom") continue;
        uuids.push_back(event["event_uuid"]);
        // Refused events never reach the publisher's list, so they are noted here.
        left.insert(event["event_uuid"].ToString());
      }
      // Names the custom events as the refused ones; the others in the batch are to be posted
      // again.
      return Response{422, {}, JsonValue(JsonValue::Map{{"detail", "no"}, {"event_uuids", uuids}}).ToJson()};
    };
    Construct();
    sdk->Start(true, true, std::nullopt);
    // Waits, for a second at most, until the stash has been written whole, so that the twenty
    // events come after that write.
    for (int frame = 0; frame < 60 && Logged("Writing event stash") == 0; ++frame) Step();
    Track(20);
    if (!refused) {
      // The power goes at the moment the journal is to be removed, when the new stash and the old
      // journal are both on disk.
      disk.CutPowerAtRemoving(EventLocalStorage::JournalPath());
      for (int frame = 0; frame < 10 * 60 && !disk.Struck(); ++frame) Step();
    } else {
      // Refused events leave without a change of the queue; a pause writes the stash whole.
      for (int frame = 0; frame < 10 * 60 && Sent("batch").empty(); ++frame) Step();
      // Gives the refusal time to be handled before the cut is set.
      Run(0.5);
      disk.CutPowerAtRemoving(EventLocalStorage::JournalPath());
      world.SetPaused(true);
      world.SetPaused(false);
    }
    ASSERT_TRUE(disk.Struck()) << refused;
    for (const JsonValue& event : publisher.Accepted()) left.insert(event["event_uuid"].ToString());
    // At least the twenty tracked events must have left, or the check at the end would prove
    // little.
    ASSERT_GE(left.size(), 20u) << refused;
    // What a kill leaves is what the system was given.
    const auto kept = disk.Contents();
    support::FaultyFileSystem& after = FreshFaultyDisk();
    for (const auto& [file, bytes] : kept) after.Plant(file, bytes);
    for (const JsonValue& event : Stashed()) {
      // Events that did not leave may still be there, so their presence is no failure.
      EXPECT_FALSE(left.contains(event["event_uuid"].ToString())) << refused;
    }
  }
}

TEST_F(StashTest, AJournalThatCannotBeRemovedIsEmptied) {
  support::FaultyFileSystem& disk = FreshFaultyDisk();
  Launch();
  // Enough events to make the journal longer than the stash, which leads to its being folded in.
  Track(3000);
  disk.FailRemoving(EventLocalStorage::JournalPath());
  Run(0.5);
  ASSERT_TRUE(disk.Struck());
  // Emptying serves in place of removal: lines left behind would be replayed at the next launch
  // and could bring back events that had left.
  EXPECT_EQ(disk.Contents()[EventLocalStorage::JournalPath()].size(), 0u);
  EXPECT_EQ(Stashed("custom").size(), 3000u);
}

TEST_F(StashTest, ALongJournalIsFoldedIntoTheStashSoonAfter) {
  Launch();
  const auto journal = [&] { return platform.files->Read(EventLocalStorage::JournalPath()).value_or(""); };
  Track(3000);
  // Straight after tracking, the events sit in the journal and the stash is still the smaller
  // file.
  EXPECT_GT(journal().size(), platform.files->Read(path).value_or("").size());
  EXPECT_EQ(Stashed("custom").size(), 3000u);
  Run(0.5);
  EXPECT_EQ(journal(), "");
  // The same number as before the fold: nothing was lost or doubled on the way.
  EXPECT_EQ(Stashed("custom").size(), 3000u);
}

TEST_F(StashTest, WithABacklogAChangeDoesNotRewriteTheStashAndAPauseDoesNotWait) {
  Launch();
  Track(400);
  Run(1);
  // Drops the lines about writes made so far, so that the count below covers the next fifty events
  // alone.
  log.clear();
  Track(50);
  Run(1);
  EXPECT_EQ(Logged("Writing event stash"), 0);
  EXPECT_EQ(Stashed("custom").size(), 450u);

  Track(1);
  world.SetPaused(true);
  Track(1);
  // The 450 from before, one event just before the pause and one during it, with no step in
  // between.
  EXPECT_EQ(Stashed("custom").size(), 452u);
  world.SetPaused(false);
}

}  // namespace
}  // namespace Tessaly::Sdk
