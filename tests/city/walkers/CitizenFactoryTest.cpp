/*
 * Follows citizens from the building they step out of until they cheer, stroll or go home. Those
 * spawned by lighting a building are collected directly afterwards, before strollers can join
 * them. Positions are measured from the building's entrance node, and its first step towards node
 * 0 gives the direction of the street.
 */
#include "city/walkers/CitizenFactory.h"

#include "city/WalkersTest.h"
#include "city/walkers/BakedAnimator.h"
#include "city/walkers/Citizen.h"

namespace {

class CitizenFactoryTest : public WalkersTest {
protected:
  static std::vector<Citizen*> Citizens() {
    return TheCity().CitizenFactory().Owner().GetAllInChildren<Citizen>();
  }
  static engine::Vec3 NodePosition(int node) { return TheCity().PathData().nodes.at(node).pos; }
};

TEST_F(CitizenFactoryTest, OneOrTwoStepOutOfALitBuildingTowardsTheStreetAndStayToCheer) {
  const int entrance = Light("A1").NodeIndex();
  const engine::Vec3 door = NodePosition(entrance);
  const engine::Vec3 wayOut = NodePosition(TheCity().PathData().GetPath(entrance, 0).at(1)) - door;
  const std::vector<Citizen*> cheering = Citizens();
  // An empty list would let the loop below pass unchecked.
  ASSERT_TRUE(cheering.size() == 1 || cheering.size() == 2);

  Run(10);
  for (const Citizen* citizen : cheering) {
    const engine::Vec3 walked = citizen->Owner().Position() - door;
    // They stop 0.7 of the way to the next node. One alone walks straight at it, a cosine of 1;
    // two spread 30 degrees to either side, a cosine of 0.866.
    EXPECT_NEAR(glm::length(walked), 0.7f * glm::length(wayOut), 1e-3);
    EXPECT_NEAR(glm::dot(glm::normalize(walked), glm::normalize(wayOut)), cheering.size() == 1 ? 1 : 0.866,
                0.01);
    EXPECT_NE(citizen->Owner().GetInChildren<BakedAnimator>()->CurrentClipData()->name, "citizen_walk");
  }
}

TEST_F(CitizenFactoryTest, StrollersComeOutButNeverMoreThanTwoPeopleABuilding) {
  Cities::Current().LightUpLastBlock();
  const std::size_t two = 2 * Cities::Current().LitBuildingCount();
  // Starting below the limit shows that the strollers fill it up. The wait after it is filled
  // shows that it is not exceeded.
  ASSERT_LT(Citizens().size(), two);
  Run(31);
  EXPECT_EQ(Citizens().size(), two);
  EXPECT_FALSE(Eventually([&] { return Citizens().size() > two; }));
}

TEST_F(CitizenFactoryTest, AStrollerGoesHomeOnceHerTimeIsUpAndVanishesAtHerDoor) {
  const int entrance = BuildingNamed("A1").NodeIndex();
  const Citizen& stroller = *TheCity().CitizenFactory().SpawnCitizen(entrance);
  Run(19);
  engine::Vec3 lastSeen{0};
  ASSERT_TRUE(stroller.Owner().IsActive());
  EXPECT_TRUE(Eventually(
      [&] {
        // The position is noted only while she is active, so the last one kept is where she was
        // just before she vanished.
        if (stroller.Owner().IsActive()) lastSeen = stroller.Owner().Position();
        return !stroller.Owner().IsActive();
      },
      120));
  EXPECT_LT(glm::distance(lastSeen, NodePosition(entrance)), 0.8f);
}

}  // namespace
