/*
 * Draws small scenes through a camera ten units above the ground and compares single pixels with
 * expected colours. A test builds its objects with Lamp or Spawn, calls Picture for a frame, and
 * then reads the bitmap, a target texture or the counts in LastFrame. A point on the ground lands
 * at column 50 + 10x and row 50 - 10z, which is where positions such as (10, 20) come from. The
 * last two tests make no picture: they check the camera's projection and what counts as visible.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "platform/Folders.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

using Pixel = glm::u8vec4;
constexpr Pixel black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};

/// Looks straight down on ten units by ten: a unit is ten pixels, and z runs up the picture.
class RendererTest : public DrawingTest {
protected:
  // The colour goes into the object's own block and not into the shared material, so lamps of
  // different colours can still be drawn in one call.
  SceneObject& Lamp(Vec3 position, Color color) {
    SceneObject& lamp = Spawn("MeshRenderer: {mesh: quad, material: materials/led, block: {_Strength: 1}}");
    lamp.SetPosition(position);
    lamp.Get<MeshRenderer>()->block.Set("_TintColor", color);
    return lamp;
  }

  Camera& camera = *Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {}}").Get<Camera>();
};

TEST_F(RendererTest, InstancesShareACallButKeepTheirPlacesAndValues) {
  for (int x = -4; x <= 4; ++x) Lamp({x, 0, 3}, x == 4 ? Color{0, 1, 0} : Color{1, 0, 0});
  // This lamp starts at x = 5.5, past the view's edge at 5, and the next one is on a hidden layer,
  // so neither may add to the counts: nine quads of two triangles make 18.
  Lamp({6, 0, 0}, {});
  Lamp({0, 0, 0}, {}).SetLayer(LayerNamed("Hidden"));

  const Bitmap picture = Picture();
  EXPECT_EQ(picture.At(10, 20), red);
  EXPECT_EQ(picture.At(90, 20), green);
  EXPECT_EQ(picture.At(50, 50), black);
  EXPECT_EQ(renderer->LastFrame().drawCalls, 1);
  EXPECT_EQ(renderer->LastFrame().triangles, 18);
}

TEST_F(RendererTest, ABlockThatChangesAUniformGetsACallOfItsOwn) {
  Spawn(R"(children:
    - {position: [-2, 0, 0], MeshRenderer: {mesh: quad, material: materials/figure, block: {_Color: "#f00000"}}}
    - {position: [2, 0, 0], MeshRenderer: {mesh: quad, material: materials/figure, block: {_Color: "#00f000"}}})");
  const Bitmap picture = Picture();
  EXPECT_GT(picture.At(30, 50).r, 200);
  EXPECT_EQ(picture.At(70, 50).r, 0);
}

TEST_F(RendererTest, TheNearerFrontFaceWinsEvenWhenMirrored) {
  // A scale of -1 reverses the winding of the triangles. The renderer has to allow for that, or
  // this lamp would be culled as a back face.
  Lamp({0, 1, 0}, {0, 1, 0}).SetLocalScale({-1, 1, 1});
  Lamp({0, 0, 0}, {1, 0, 0});
  // The blue lamp is nearest to the camera but turned over, so only its back faces up and it must
  // not hide the green one.
  Lamp({0, 2, 0}, {0, 0, 1}).SetLocalEulerAngles({180, 0, 0});
  EXPECT_EQ(Picture().At(50, 50), green);
}

TEST_F(RendererTest, AnOverlayMeshIsPlacedInPixelsAndCoversWhatTheCamerasDrew) {
  Lamp({0, 9, 0}, {1, 0, 0}).SetLocalScale(Vec3(10));
  // Overlay positions count up from the bottom while the picture's rows count down from the top,
  // so y = 70 is row 30. Ten pixels wide, the badge ends at column 25, and column 30 shows the red
  // lamp beneath.
  SceneObject& badge = Lamp({20, 70, 0}, {0, 1, 0});
  badge.SetLayer(OverlayLayer());
  badge.SetLocalScale(Vec3(10));
  badge.SetLocalEulerAngles({-90, 0, 0});
  const Bitmap picture = Picture();
  EXPECT_EQ(picture.At(20, 30), green);
  EXPECT_EQ(picture.At(30, 30), red);
}

TEST_F(RendererTest, ACachedCameraDrawsOnlyAfterAChange) {
  Texture target;
  target.MakeTarget({10, 10}, true);
  camera.target = &target;
  camera.cached = true;
  // On a target of ten pixels by ten a unit is one pixel, and this lamp fills pixel (5, 1)
  // exactly: its centre is 5 + 0.5 across and 5 - 3.5 down.
  SceneObject& lamp = Lamp({0.5f, 0, 3.5f}, {1, 0, 0});
  Picture();
  Picture();
  // Nothing changed between the two pictures, so the second draws nothing and the target still
  // holds the lamp from the first.
  EXPECT_EQ(renderer->LastFrame().drawCalls, 0);
  EXPECT_EQ(target.ReadBack().At(5, 1), red);

  lamp.Get<MeshRenderer>()->block.Set("_TintColor", Color{0, 1, 0});
  Picture();
  EXPECT_EQ(target.ReadBack().At(5, 1), green);
}

TEST_F(RendererTest, ATargetOfTwoChannelsKeepsRedAndGreenAndIsMadeAgainOnceLetGo) {
  Texture target;
  target.channels = 2;
  target.MakeTarget({10, 10}, true);
  camera.target = &target;
  Lamp({0.5f, 0, 3.5f}, {1, 1, 1});
  Picture();
  // White loses its blue, as the target has no third channel, and alpha reads as full.
  EXPECT_EQ(target.ReadBack().At(5, 1), Pixel(255, 255, 0, 255));

  target.LetGo();
  EXPECT_FALSE(target.HeldByDriver());
  Picture();
  EXPECT_TRUE(target.HeldByDriver());
  EXPECT_EQ(target.ReadBack().At(5, 1), Pixel(255, 255, 0, 255));
}

TEST_F(RendererTest, APictureLetsItsPixelsGoOnceBoundAndStillTakesPatches) {
  Picture();
  Texture picture(Bitmap(4, 2, red));
  picture.Bind(0);
  EXPECT_TRUE(picture.Pixels().pixels.empty());
  EXPECT_FALSE(picture.IsTarget());
  EXPECT_THROW(picture.BindAsTarget(), std::logic_error);

  picture.Patch({1, 1}, Bitmap(2, 1, green));
  // Two pixels from column 3 would reach column 4 of a picture whose columns end at 3. The patch
  // is refused whole, so column 3 stays red below.
  EXPECT_THROW(picture.Patch({3, 1}, Bitmap(2, 1, green)), std::out_of_range);
  const Bitmap back = picture.ReadBack();
  ASSERT_EQ(back.pixels.size(), 8u);
  EXPECT_EQ(back.At(1, 1), green);
  EXPECT_EQ(back.At(2, 1), green);
  EXPECT_EQ(back.At(3, 1), red);
  EXPECT_EQ(back.At(1, 0), red);
}

TEST_F(RendererTest, TheFinishGivesWhatShinesAHaloAtEveryQuality) {
  camera.finish = &Assets::Load<Material>("materials/finish");
  Lamp({0, 0, 0}, {1, 0, 0}).SetLocalScale(Vec3(2));
  Picture();
  for (const Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
    renderer->quality = quality;
    const Bitmap picture = Picture();
    // The lamp covers columns 40 to 60. Column 64 lies just outside and can be lit by the halo
    // alone, while column 95 is too far off for it to reach.
    EXPECT_EQ(picture.At(50, 50), red);
    EXPECT_GT(picture.At(64, 50).r, 20);
    EXPECT_EQ(picture.At(95, 50), black);
  }
}

TEST_F(RendererTest, AModelFromAFileHoldsNoneOfItUntilDrawnAndThenDrawsItsOwnFaces) {
  // A halo to the left of a plain square, in that order in the file: the lamp draws solid faces alone.
  const MeshData square = Mesh().Data();
  MeshData model;
  for (const auto& [shift, surface] : {std::pair(-1.0f, Surface::Halo), {1.0f, Surface::Plain}}) {
    // The indices go in before the vertices because the offset is the count of vertices already
    // there; the other way round, they would point past their own square.
    for (const std::uint32_t index : square.indices)
      model.indices.push_back(index + static_cast<std::uint32_t>(model.vertices.size()));
    for (Vertex vertex : square.vertices) {
      vertex.position.x += shift;
      vertex.surface = surface;
      model.vertices.push_back(vertex);
    }
  }
  const platform::TemporaryFolder folder;
  model.Write(folder.Path() / "pair.mesh");
  Mesh mesh(folder.Path() / "pair.mesh");
  // The vertices stay in the file, yet the triangle count and the bounds are already known: the
  // right edge is at 1 + 0.5 = 1.5.
  EXPECT_TRUE(mesh.Data().vertices.empty());
  EXPECT_EQ(mesh.TriangleCount(Faces::Solid), 2);
  EXPECT_EQ(mesh.LocalBounds().max.x, 1.5f);

  Lamp({0, 0, 0}, {1, 0, 0}).Get<MeshRenderer>()->mesh = &mesh;
  const Bitmap picture = Picture();
  EXPECT_EQ(picture.At(60, 50), red);
  EXPECT_EQ(picture.At(40, 50), black);
}

TEST_F(RendererTest, AModelsNormalsReachItsShaderAsTheyWereMade) {
  SceneObject& shown = Spawn("MeshRenderer: {mesh: quad, material: materials/normals}");
  shown.SetLocalScale(Vec3(10));
  // Each normal has length one and is expected back as a colour: -0.6 becomes 0.2 * 255 = 51. A
  // tolerance of one step covers the rounding.
  for (const Vec3 normal : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(-0.6f, 0, 0.8f), Vec3(0.48f, 0.6f, -0.64f)}) {
    MeshData square = Mesh().Data();
    for (Vertex& vertex : square.vertices) vertex.normal = normal;
    Mesh mesh(square);
    shown.Get<MeshRenderer>()->mesh = &mesh;
    const Pixel pixel = Picture().At(50, 50);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(pixel[axis], (normal[axis] * 0.5f + 0.5f) * 255, 1)
          << normal.x << ' ' << normal.y << ' ' << axis;
    }
  }
}

TEST_F(RendererTest, AModelWithMoreVerticesThanTwoBytesCountDrawsItsLastOnes) {
  // The first square, at the left, is drawn by none of the triangles; the last, past index 65,535, is.
  const MeshData square = Mesh().Data();
  MeshData model;
  while (model.vertices.size() < 65536) {
    for (Vertex vertex : square.vertices) {
      vertex.position.x -= 3;
      model.vertices.push_back(vertex);
    }
  }
  // The offset fits because the loop ends at exactly 65,536 vertices, which needs a square's
  // vertex count to divide that number. Held in two bytes, index 65,536 would wrap to 0 and draw
  // the first square, at column 20.
  for (const std::uint32_t index : square.indices) model.indices.push_back(index + 65536);
  model.vertices.insert(model.vertices.end(), square.vertices.begin(), square.vertices.end());
  Mesh mesh(model);

  Lamp({0, 0, 0}, {1, 0, 0}).Get<MeshRenderer>()->mesh = &mesh;
  const Bitmap picture = Picture();
  EXPECT_EQ(picture.At(50, 50), red);
  EXPECT_EQ(picture.At(20, 50), black);
}

TEST_F(RendererTest, LightClimbsABuildingFromTheGround) {
  MeshData wall = Mesh().Data();
  // The wall becomes four units wide and runs from 0 to 8 upwards, so with its object at y = -4 it
  // fills y from -4 to 4.
  for (Vertex& vertex : wall.vertices) vertex.position = {vertex.position.x * 4, vertex.uv.y * 8, 0};
  Mesh mesh(wall);
  auto& building =
      *Spawn("{position: [0, -4, 5], MeshRenderer: {material: materials/building}}").Get<MeshRenderer>();
  building.mesh = &mesh;
  camera.Owner().SetPosition(Vec3(0));
  camera.Owner().SetRotation(NoRotation);

  for (const auto& [level, footLit, topLit] :
       {std::tuple(0.0f, false, false), {0.5f, true, false}, {1.0f, true, true}}) {
    building.block.Set("_LightFactor", level);
    const Bitmap picture = Picture();
    // Row 88 is y = -3.8, just above the foot, and row 12 is y = 3.8, just below the top.
    EXPECT_EQ(picture.At(50, 88).r > 170, footLit) << level;
    EXPECT_EQ(picture.At(50, 12).r > 170, topLit) << level;
  }
}

TEST_F(RendererTest, EveryPassOfEveryMaterialCompiles) {
  Picture();
  Renderer::ReleaseShaderCompiler();  // As the game does once a city is shown: it compiles on all the same.
  const std::vector<std::string> names = Assets::List("materials");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    for (const Material::Pass& pass : Assets::Load<Material>(name).passes)
      EXPECT_NO_THROW(pass.Variant()) << name;
  }
  EXPECT_THROW(Shader("#pragma vertex\nnonsense\n#pragma fragment\n").Variant({}), std::runtime_error);
}

TEST_F(RendererTest, ScreenAndWorldPointsAgreeWithoutGl) {
  platform.screen = {60, 100};
  // Ten units of height over 100 pixels give 10 pixels a unit: x is 30 + 10 = 40, y is 50 + 20 =
  // 70, and the depth is 10 - 4 = 6.
  EXPECT_NEAR(distance(camera.WorldToScreenPoint({1, 4, 2}), Vec3(40, 70, 6)), 0, 1e-3);
  EXPECT_NEAR(distance(camera.ScreenToWorldPoint({40, 70, 6}), Vec3(1, 4, 2)), 0, 1e-3);
  // The view reaches 3 units to either side. A lamp at 3.4 starts at 2.9 and shows a strip; one at
  // 3.6 starts at 3.1 and is out.
  EXPECT_TRUE(Lamp({3.4f, 0, 0}, {}).Get<MeshRenderer>()->IsVisible());
  EXPECT_FALSE(Lamp({3.6f, 0, 0}, {}).Get<MeshRenderer>()->IsVisible());
}

// A tall phone must see as much of the city across as the 9:16 screen that it was laid out on.
TEST_F(RendererTest, ANarrowScreenKeepsTheWidthOfTheDesignAndAWideOneItsHeight) {
  camera.orthographicSize = 8;
  struct Case {
    glm::ivec2 screen;
    Vec2 seen;
  };
  // On the screen of 45 by 150 a height of 16 would leave a width of 4.8, so the width stays 9 and
  // the height grows to 9 * 150 / 45 = 30.
  for (const auto& [screen, seen] :
       {Case{{540, 960}, {9, 16}}, Case{{45, 150}, {9, 30}}, Case{{160, 90}, {28.444f, 16}}}) {
    platform.screen = {screen.x, screen.y};
    const Vec3 size = camera.Volume().Size();
    EXPECT_NEAR(size.x, seen.x, 1e-3) << screen.x << 'x' << screen.y;
    EXPECT_NEAR(size.y, seen.y, 1e-3) << screen.x << 'x' << screen.y;
  }
  platform.screen = {45, 150};
  // Visibility has to use the widened view: its edge is at 4.5, between the near sides of these
  // two lamps at 4.4 and 4.6.
  EXPECT_TRUE(Lamp({4.9f, 0, 0}, {}).Get<MeshRenderer>()->IsVisible());
  EXPECT_FALSE(Lamp({5.1f, 0, 0}, {}).Get<MeshRenderer>()->IsVisible());
}

}  // namespace
}  // namespace engine
