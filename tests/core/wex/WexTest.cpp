/*
 * Exercises small helpers that share no state with one another: a queue, random pickers,
 * singletons, frame and ray geometry, and a component that fills another from a remote text. Each
 * test gets a fresh fixture. Where the engine has to act, as in destroying an object or finishing
 * a request, the test calls Step before it looks at the result.
 */
#include <array>
#include <set>

#include "core/wex/FixedLengthQueue.h"
#include "core/wex/RandomPickers.h"
#include "core/wex/RemoteFileSync.h"
#include "core/wex/SceneUtilities.h"
#include "core/wex/Singletons.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"
#include "support/FakeHttp.h"

namespace {

class Wex : public EngineTest {};

TEST_F(Wex, EachNewItemPushesAtMostOneOldOneOutOfAFixedLengthQueue) {
  FixedLengthQueue<int> queue(3);
  for (const int item : {1, 2, 3, 4}) queue.Enqueue(item);
  EXPECT_FALSE(queue.Contains(1));
  // Lowering the capacity removes nothing by itself. The queue holds 2, 3, 4; adding 5 pushes out
  // 2 alone, which leaves three items although the capacity is 1.
  queue.SetCapacity(1);
  queue.Enqueue(5);
  EXPECT_EQ(queue.Count(), 3);
  EXPECT_EQ(queue.Dequeue(), 3);
}

TEST_F(Wex, ASequenceDealsEveryIndexOnceBetweenResets) {
  wex::SequenceRandom deck(3);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ((std::set{deck.RandomPop(), deck.RandomPop(), deck.RandomPop()}), (std::set{0, 1, 2}));
    EXPECT_FALSE(deck.IsReady());
    deck.Reset(0);
  }
}

TEST_F(Wex, WeightsSetTheChances) {
  const wex::WeightsIntRandom picker({1, 0, 3});
  std::array<int, 3> draws{};
  for (int i = 0; i < 1000; ++i) ++draws.at(picker.Random());
  // A weight of 1 in a total of 4 gives 250 of 1000 draws on average, with a standard deviation
  // near 14, so a margin of 50 leaves chance failures rare.
  EXPECT_NEAR(draws[0], 250, 50);
  EXPECT_EQ(draws[1], 0);
  // With a total weight of zero there is nothing to pick, and the draw throws.
  EXPECT_THROW(wex::WeightsFloatRandom({0}).Random(), std::runtime_error);
}

TEST_F(Wex, AMonoSingletonIsMadeOnDemandAndALaterCopyDestroysItself) {
  struct Beacon : wex::MonoSingleton<Beacon> {};
  Beacon* first = &Beacon::Instance();
  engine::SceneObject::Create("Second").Add<Beacon>();
  Step();
  EXPECT_EQ(world.FindAll<Beacon>(), std::vector{first});
}

TEST_F(Wex, ANewFrameLiesAtItsOffsetsOnAStretchedAndAFixedAxis) {
  engine::SceneObject& parent = Spawn("Frame: {size: [200, 100]}");
  // The parent spans -100 to 100 across and -50 to 50 upwards. Across, the anchors lie on both
  // edges: -100 + 10 = -90 and 100 - 20 = 80. Upwards both lie on the top edge: 50 - 30 = 20 and
  // 50 - 5 = 45.
  engine::Frame& bar = wex::RectTransformUtil::Create("Bar", parent, {{0, 1}, {1, 1}}, {10, -30}, {-20, -5});
  EXPECT_EQ(bar.RectIn(parent), (engine::Rect{{-90, 20}, {80, 45}}));
}

TEST_F(Wex, AFlatRayMeasuresInWorldUnitsWhateverItsDirectionsLength) {
  engine::SceneObject::Create("Box").Add<engine::BoxCollider>();
  // The box's near face is at x = -0.5, 2.5 units from the start. A direction of length 10 must
  // neither shrink that distance nor stretch the reach: 3 is enough, 2 is not.
  const auto hit = wex::RayCastUtil::RayCast({-3, 0}, {10, 0}, 3, 1);
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distance, 2.5f);
  EXPECT_FALSE(wex::RayCastUtil::RayCast({-3, 0}, {10, 0}, 2, 1));
}

struct DeskLamp : engine::Component {
  int watts = 0;
  std::string colour = "white";
  float height = 1;
};

TEST_F(Wex, ARemoteFileSetsTheFieldsItNamesAndIsKeptForWhenTheServerIsAway) {
  types.Class<DeskLamp, engine::Component>("DeskLamp")
      .Field("watts", &DeskLamp::watts)
      .Field("colour", &DeskLamp::colour)
      .Field("height", &DeskLamp::height);
  support::FakeHttp& http = support::FakeHttp::Install();
  http.answer = [](const platform::HttpRequest&) {
    // Blanks around names and values are dropped, and a line splits at its first equals sign, so
    // the colour keeps its second one. A line without a sign, a value that is no number and an
    // unknown name change nothing, which leaves height at 1.
    return platform::HttpResponse{.status = 200,
                                  .body = " watts = 60\r\ncolour=amber=warm\nheight\nheight=tall\nshade=1\n"};
  };
  const std::string yaml =
      "{DeskLamp: ~, wex.RemoteFileSync: {url: 'http://lamps/lamp.txt', prefsKey: __lamp__, target: "
      "self.DeskLamp}}";
  engine::SceneObject& fetching = Spawn(yaml);
  int reports = 0;
  fetching.Get<wex::RemoteFileSync>()->Sync(
      [&](engine::Object& filled) { reports += &filled == fetching.Get<DeskLamp>(); });
  Step();
  const DeskLamp& fresh = *fetching.Get<DeskLamp>();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(std::tie(fresh.watts, fresh.colour, fresh.height), std::tuple(60, "amber=warm", 1.0f));
  EXPECT_EQ(http.sent.at(0).url, "http://lamps/lamp.txt");

  // The second lamp starts from its defaults, so 60 and amber=warm can come only from what the
  // first fetch stored under the shared prefsKey. The callback stays silent when the server fails.
  http.answer = [](const platform::HttpRequest&) { return platform::HttpResponse{.status = 503}; };
  engine::SceneObject& offline = Spawn(yaml);
  offline.Get<wex::RemoteFileSync>()->Sync([&](engine::Object&) { ++reports; });
  Step();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(offline.Get<DeskLamp>()->watts, 60);
  EXPECT_EQ(offline.Get<DeskLamp>()->colour, "amber=warm");
}

}  // namespace
