/*
 * Checks city plans, both the ones the game ships and small ones written here. The shipped plans
 * are held to rules of layout: lots clear of ways and of each other, doors in view, walkers kept
 * to land or ships. Small plans built on Hamlet cover routes and the wording of faults, down to
 * the line at fault. The last tests cover the files of a city map and roads that nearly coincide.
 */
#include <gmock/gmock.h>

#include "app/AssetFolders.h"
#include "tools/plans/CityMap.h"
#include "tools/plans/Measures.h"
#include "tools/plans/WalkingGraph.h"

namespace tools::plans {
namespace {

using models::Vec3;
using testing::HasSubstr;

bool Overlap(const Area& a, const Area& b) {
  // The comparisons are strict, so areas that just share an edge do not overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Whether a building, at its grandest, stands between the camera and `point`.
bool Hides(const Lot& lot, Vec3 point) {
  // Points on one line of sight land on the same spot: (1, 0, 1) and (0, √2, 0) both give (0, 2).
  // The camera looks down along growing x and z, so what is farther away stands higher on the
  // screen.
  const auto onScreen = [](Vec3 p) { return Point(p.x - p.z, p.x + p.z + p.y * std::sqrt(2)); };
  const Vec3 target = point - Raised(lot.middle, 0);
  // A point on the camera's side of the lot's middle counts as in view. Across the screen a square
  // lot reaches as far as its full width in x - z, so beyond that nothing of it can be in the way.
  if (target.x + target.z < 0 || std::abs(target.x - target.z) > lot.model.lot) return false;
  const auto& corners = lot.model.stages.back().shape.Corners();
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    const Polygon triangle{{onScreen(corners[i].position), onScreen(corners[i + 1].position),
                            onScreen(corners[i + 2].position)}};
    // The line of sight comes down to the point from above, so a triangle counts only when its
    // first corner is higher than the point.
    if (corners[i].position.y > point.y && triangle.Contains(onScreen(target))) return true;
  }
  return false;
}

class CityPlan : public testing::TestWithParam<const char*> {
protected:
  // Adds the factory to the other lots, so that the checks treat it like them. The lots are
  // pointers into the plan, which therefore has to outlive them and stay in place.
  CityPlan() { lots.push_back(&plan.factory); }

  const Plan plan = Plan::Load(app::SourceFolder() / "assets/plans" / GetParam());
  // Built from the plan, so it has to be declared after it.
  const Ways ways{plan};
  std::vector<const Lot*> lots = plan.Lots();
};

TEST_P(CityPlan, LotsStandOnLandClearOfTheWaysAndOfEachOther) {
  for (const Lot* lot : lots) {
    SCOPED_TRACE(lot->name);
    for (const Point corner : Polygon::Rectangle(lot->Ground().min, lot->Ground().max).corners)
      EXPECT_TRUE(plan.LandAt(corner));
    for (const Lot* other : lots)
      EXPECT_TRUE(other == lot || !Overlap(lot->Ground(), other->Ground())) << other->name;
    // Measured from the middle of the lot: with a lot of 7, a way has to stay more than 3.5 + 0.8
    // = 4.3 away.
    for (const Segment& way : ways.onFoot) EXPECT_GT(way.DistanceTo(lot->middle), lot->model.lot / 2 + 0.8);
  }
}

TEST_P(CityPlan, NoBuildingHidesAnothersDoor) {
  for (const Lot* lot : lots) {
    for (const Lot* other : lots)
      EXPECT_TRUE(other == lot || !Hides(*other, Raised(lot->Door(), 0.6)))
          << other->name << " hides " << lot->name;
  }
}

TEST_P(CityPlan, WalkersCrossWaterOnlyByShipAndSailOverNoLand) {
  const WalkingGraph graph(plan, ways);
  const auto nearLand = [&](Point place) {
    // Walkers on foot may stand a little off the shore, up to 2.1 from the edge of some land.
    return std::ranges::any_of(
        plan.lands, [&](const Plan::Land& land) { return land.outline.DistanceToEdge(place) < 2.1; });
  };
  for (const CityNodeData& node : graph.nodes) {
    const Point place = Flat(node.pos);
    SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
    if (node.vehicleType == VehicleType::None) {
      EXPECT_TRUE(plan.LandAt(place) || nearLand(place));
      continue;
    }
    EXPECT_FALSE(plan.LandAt(place));
    // A node of a ship lies on water, and it must not be among the normal nodes either.
    EXPECT_THAT(graph.normalIndices, testing::Not(testing::Contains(node.index)));
  }
}

// The checks above run once for each of these plans, whose name becomes the end of the path that
// is loaded.
INSTANTIATE_TEST_SUITE_P(Cities, CityPlan, testing::Values("harrowby.plan", "harbour.plan"));

Plan Hamlet(const std::string& more, const std::string& city = "City1") {
  return Plan::Read(engine::Node::Parse("city: " + city + R"(
start: [0, 0]
monument: [5, -5]
factory: {family: factory, at: [5.5, 5.5]}
blocks: {A: {Inn: {family: cottage, at: [24.5, 6], facing: west}}}
)" + more,
                                        "hamlet"));
}

/// Builds the walking graph as well, which needs every door on a way.
void LayOut(const std::string& more) {
  const Plan plan = Hamlet(more);
  WalkingGraph(plan, Ways(plan));
}

TEST(Plan, JoinsStreetsThatCrossAndTakesTheShortestRoute) {
  // The first two streets cross at (20, 0), which neither lists as a point. The third makes a
  // detour by (0, 30), so that there is a longer route to turn down.
  const Plan plan = Hamlet("streets: [[[0, 0], [30, 0]], [[20, -9], [20, 30]], [[0, 0], [0, 30], [20, 30]]]");
  const WalkingGraph graph(plan, Ways(plan));
  const std::vector<int> route = graph.nodes[graph.entrances.at("Inn")].GetPath(graph.spawnIndices.at(0));
  Line walked;
  for (const int node : route) walked.push_back(Flat(graph.nodes[node].pos));

  const Point door = plan.Lots()[0]->Door();
  double length = 0;
  for (const Segment& step : SegmentsOf(walked)) length += step.Length();
  // The route goes from the factory's door down to the first street, along it to x = 20, up to the
  // height of the inn's door and across to it. With that door at (23.2, 6.6), the last two parts
  // are 6.6 and 3.2.
  EXPECT_NEAR(length, plan.factory.Door().y + (20 - plan.factory.Door().x) + door.y + (door.x - 20), 0.01);
}

TEST(Plan, FaultsAreNamed) {
  // The angles follow from the points: 0.05 over 60 is 0.0477 degrees, 10 over 20 is 26.6, and 1
  // over 9 is 6.34. Messages are matched in part, so some are cut short here.
  const std::pair<const char*, const char*> cases[] = {
      {"street: [[[0, 0], [9, 0]]]", "a plan has no street"},
      {"streets: [[[0, 0], [9, far]]]", "hamlet:6"},
      {"props: {unicorn: [[0, 0]]}", "no prop is called unicorn"},
      {"land: [{shore: quay, outline: [[0, 0], [0, 9], [9, 0]]}]",
       "hamlet:6: the outline from (0, 0) runs clockwise; land is outlined counter-clockwise"},
      {"land: [{shore: quay, outline: [[0, 0], [9, 0], [18, 0]]}]",
       "hamlet:6: the outline from (0, 0) holds no ground"},
      {"ferries: [[[0, 0], [9, 0]]]", "hamlet:6: the ferry at (0, 0) does not set out from land"},
      {"streets: [[[0, 0], [9, 0]]]",
       "hamlet:5: no street or footpath passes the door of Inn at (23.2, 6.6)"},
      {"streets:\n  - [[0, 0], [9, 0]]\n  - [[20, 0], [20, 9]]",
       "hamlet:8: no way leads from (20, 0) to (0, 0)"},
      // Each would lay out but for its corner. The later of the two ways is at fault.
      {"streets:\n  - [[-14, 0], [46, 0]]\n  - [[-14, 0], [46, 0.05]]\n  - [[20, -9], [20, 30]]",
       "hamlet:8: two ways meet at (-14, 0) at 0.0477 degrees, and ways need to meet at 30 degrees or more"},
      {"streets:\n  - [[0, 0], [30, 0]]\n  - [[20, -9], [20, 30]]\n  - [[40, 10], [20, 0]]",
       "hamlet:9: two ways meet at (20, 0) at 26.6 degrees"},
      {"streets: [[[0, 0], [30, 0]], [[20, -9], [20, 30]]]\nfootpaths:\n  - [[20, -5], [29, -5], [20, -4]]",
       "hamlet:8: two ways meet at (29, -5) at 6.34 degrees"}};
  for (const auto& [text, problem] : cases) {
    EXPECT_THAT([entry = text] { LayOut(entry); }, testing::ThrowsMessage<std::exception>(HasSubstr(problem)))
        << text;
  }
}

TEST(Plan, WaysThatMeetAtAnOpenAngleAreLaidOut) {
  // The third street leaves (20, 0) at 45 degrees to its nearest neighbours on both sides, above
  // the 30 that are needed.
  EXPECT_NO_THROW(LayOut("streets: [[[0, 0], [30, 0]], [[20, -9], [20, 30]], [[20, 0], [5, -15]]]"));
}

TEST(Plan, OnlyTheGamesCitiesAreLaidOut) {
  EXPECT_EQ(Hamlet("", "City2").city, "City2");
  EXPECT_THAT([] { Hamlet("", "City9"); },
              testing::ThrowsMessage<engine::AssetError>(
                  HasSubstr("hamlet:1: there is no city called City9; a plan lays out City1 or City2")));
}

TEST(Plan, AFileThatCannotBeReadIsNamed) {
  // The first path is a folder and the second does not exist. Both have to be refused with the
  // full path in the message.
  for (const std::filesystem::path& file :
       {app::SourceFolder() / "assets/plans", app::SourceFolder() / "assets/plans/nowhere.plan"}) {
    EXPECT_THAT([&] { Plan::Load(file); },
                testing::ThrowsMessage<engine::AssetError>(HasSubstr("Cannot read " + file.string() + ": ")));
  }
}

TEST(CityMap, IsWrittenOnlyWhenAsked) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "hamlet-map";
  // Clears what an earlier run may have left, or the check that laying out writes nothing could
  // fail for no reason.
  std::filesystem::remove_all(folder);
  const MapFiles map = LayOutCityMap(Hamlet("streets: [[[0, 0], [30, 0]], [[20, -9], [20, 30]]]"), folder);
  EXPECT_FALSE(std::filesystem::exists(folder));
  map.Write();
  EXPECT_TRUE(std::filesystem::exists(folder / "City1.yaml"));
  EXPECT_TRUE(std::filesystem::exists(folder / "meshes/City1_ground.mesh"));
  std::filesystem::remove_all(folder);
}

TEST(Network, RoadsOnTopOfEachOtherAreNamedWhereTheyMeet) {
  // Too close to one direction to be given widths, and apart enough at their far ends to stay two roads.
  Network network({{{0, 0}, {100, 0}}, {{0, 0}, {200, 0.03}}});
  // The network is made outside the expectation, so making it has to succeed; the fault comes when
  // widths are asked for.
  EXPECT_THAT([&] { network.Strips(4); },
              testing::ThrowsMessage<std::exception>(HasSubstr("lie on top of each other at (0, 0)")));
}

}  // namespace
}  // namespace tools::plans
