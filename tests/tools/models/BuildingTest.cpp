/*
 * Checks generated buildings against the rules a city relies on: they fit their lot, stay cheap to
 * draw, and grow from stage to stage. A recipe is either built in code or read from YAML, and
 * MakeBuilding turns it into stages and loose pieces. The checks run over the families by name, so
 * a new family is covered without a change here.
 */
#include "tools/models/Building.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/assets/Node.h"

namespace tools::models {
namespace {

constexpr int TriangleBudget = 1100;
/// How far a branch or an awning may reach over the pavement.
constexpr double Overhang = 0.45;

Recipe Read(std::string_view yaml) { return Recipe::Read(engine::Node::Parse(yaml, "plan")); }

TEST(BuildingKit, EveryBuildingKeepsToItsLotAndBudgetAndGrowsGrander) {
  for (const std::string& family : FamilyNames()) {
    for (int seed = 0; seed < 12; ++seed) {
      const BuildingModel model = MakeBuilding({family, seed});
      for (int stage = 0; stage < StageCount; ++stage) {
        SCOPED_TRACE(testing::Message() << family << ", seed " << seed << ", stage " << stage);
        const auto& [shape, height] = model.stages[stage];
        const auto [min, max] = model.Assembled(stage).Extent();
        // The model is centred on its lot, so its reach on all four sides is held to half the lot.
        // A lot of 7 allows 3.5 + 0.45 = 3.95.
        EXPECT_LE(std::max({-min.x, -min.z, max.x, max.z}), model.lot / 2 + Overhang);
        EXPECT_LE(model.Assembled(stage).TriangleCount(), TriangleBudget);
        if (stage == 0) continue;
        // The triangle count has to rise with every stage, but two stages may be equally high.
        // These counts are of the stage's own shape, while the budget above is for the assembled
        // building.
        EXPECT_GT(shape.TriangleCount(), model.stages[stage - 1].shape.TriangleCount());
        EXPECT_GE(height, model.stages[stage - 1].height);
      }
    }
  }
}

TEST(BuildingKit, PiecesFollowTheirBuildingOntoALargerLotFacingWest) {
  for (const char* family : {"ferris_wheel", "town_hall", "train"}) {
    const BuildingModel south = MakeBuilding({family}), west = MakeBuilding({family, 0, 14, Facing::West});
    // Facing west swaps x and z, and the lot of 14 doubles the size, so a point at (1, 0, 3) is
    // expected at (6, 0, 2).
    const auto expected = [](Vec3 point) { return Vec3(point.z, point.y, point.x) * 2.0; };
    EXPECT_EQ(west.door, expected(south.door));
    ASSERT_EQ(west.pieces.size(), south.pieces.size());
    for (size_t i = 0; i < south.pieces.size(); ++i) {
      const auto firstCorner = [i](const BuildingModel& model) {
        const Piece& piece = model.pieces[i];
        // A piece is turned about its own origin and then moved into place; the other order would
        // swing it around the building. One corner is enough to show a wrong turn, place or size.
        return piece.shape.Turn(piece.yaw).At(piece.position).Corners()[0].position;
      };
      EXPECT_NEAR(glm::distance(firstCorner(west), expected(firstCorner(south))), 0, 1e-9) << family;
    }
  }
}

TEST(BuildingKit, ARecipeIsReadFromAPlan) {
  const Recipe recipe = Read("{id: A3, family: shop, seed: 4, lot: 5.5, facing: west}");
  EXPECT_EQ(recipe.family, "shop");
  EXPECT_EQ(recipe.seed, 4);
  EXPECT_EQ(recipe.lot, 5.5);
  EXPECT_EQ(recipe.facing, Facing::West);

  // In turn: no family, an unknown family, a negative seed, a lot that is no number, and a facing
  // that is not accepted.
  for (const char* faulty : {"{seed: 1}", "{family: igloo}", "{family: shop, seed: -1}",
                             "{family: shop, lot: wide}", "{family: shop, facing: north}"}) {
    EXPECT_THROW(Read(faulty), engine::AssetError) << faulty;
  }
}

}  // namespace
}  // namespace tools::models
