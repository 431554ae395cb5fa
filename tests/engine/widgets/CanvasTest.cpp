/*
 * Paints widgets and measures the triangles, texture runs and atlas entries that come out, then
 * checks how signs in the city give way to widgets and to each other. Show sets up the canvas and
 * PaintedArea paints it, so what a test reads from the painter comes from the last painting. The
 * signs are world objects whose presence takes time to change, so their tests run for half a
 * second before they look.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetInput.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

class CanvasTest : public WidgetTest {
protected:
  float PaintedArea() {
    canvas->Get<Canvas>()->Paint(painter);
    float area = 0;
    const auto& all = painter.Vertices();
    for (std::size_t i = 0; i < all.size(); i += 3) {
      const Vec2 a = all[i + 1].position - all[i].position;
      const Vec2 b = all[i + 2].position - all[i].position;
      // Half the cross product of two sides is a triangle's area. Its sign is dropped, so the
      // winding does not matter, and triangles that overlap are counted twice.
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
  }

  Painter painter;
};

TEST_F(CanvasTest, PaintsOnlyWhatShows) {
  // The gold picture keeps its square shape in a wide frame, while the button stretches to fill
  // its own. The image at 270 has its centre on the canvas's edge, so half of it shows. The hole
  // of 10 grows by the margin of 5 on each side, which takes 20 * 20 = 400 from 10,000.
  const std::pair<std::string, float> cases[] = {
      {"{Frame: {size: 100}, Image: {fill: 0.3}}", 3000},
      {"{Frame: {size: 100}, Image: {fill: 0.625, fillMode: Radial}}", 6250},
      {"{Frame: {size: [200, 64]}, Image: gold}", 64 * 64},
      {"{Frame: {size: [200, 64]}, Image: buttons/green}", 200 * 64},
      {"{Frame: {size: 10}, Image: buttons/green}", 100},
      {"{Frame: {size: 40}, Clip: {}, children: [{rotation: [0, 0, 30], Frame: {size: 100}, Image: {}}]}",
       1600},
      {"{Frame: {size: 100, at: [270, 0]}, Image: {}}", 5000},
      {"{Group: {alpha: 0}, children: [{Image: {}}]}", 0},
      {"{Frame: {size: 100}, SuperImage: {hole: Hole, margin: 5}, children: [{name: Hole, Frame: {size: "
       "10}}]}",
       9600},
  };
  for (const auto& [widget, area] : cases) {
    Show(widget);
    EXPECT_NEAR(PaintedArea(), area, 0.5f) << widget;
  }
}

TEST_F(CanvasTest, ABarOfNothingOverNothingIsEmpty) {
  Show("{name: Bar, Image: {}}");
  // NaN fails ordinary comparisons, so a plain clamp could let it through; it has to read as 0.
  The<Image>("Bar").SetFill(std::nanf(""));
  EXPECT_EQ(The<Image>("Bar").Fill(), 0);
}

TEST_F(CanvasTest, APopupIsADrawCallForEachTurnBetweenTypeAndPictures) {
  Show(
      "{use: kit/Popup, title: 商店, closable: false, children: [{use: kit/ScrollList, children: [{use: "
      "kit/ListRow, title: Hi}]}]}");
  EXPECT_GT(PaintedArea(), 0);
  Texture* type = &Atlas::Instance().GetTexture();
  Texture* pictures = Atlas::Instance().PicturePage();
  const std::vector<Painter::Run>& runs = painter.Runs();
  const auto reads = [&](Texture* page) { return std::ranges::count(runs, page, &Painter::Run::texture); };
  EXPECT_GT(reads(type), 0);
  EXPECT_GT(reads(pictures), 0);
  EXPECT_EQ(reads(type) + reads(pictures), std::ssize(runs)) << "Everything reads the atlas";
  // The frame, the title's banner, the list and its row: a few turns, where the popup has dozens of quads.
  EXPECT_LE(runs.size(), 8u);
  // Neighbouring runs with the same texture would be two draw calls where one is enough, so the
  // pages have to alternate.
  for (std::size_t i = 1; i < runs.size(); ++i)
    EXPECT_NE(runs[i].texture, runs[i - 1].texture) << "Run " << i << " could have joined the one before";
}

TEST_F(CanvasTest, TextIsStillRightAfterTheAtlasHasFilledUp) {
  Show("{Text: {text: ., size: 100}}");
  PaintedArea();
  Atlas& atlas = Atlas::Instance();
  // New glyphs are added until the atlas starts over, which its generation shows. The positions
  // from the first painting are then out of date, and the next painting has to ask for them again.
  for (char32_t code = U'一'; atlas.Generation() == 0; ++code) atlas.Glyph(Font::Body, code, 250, 0);

  PaintedArea();
  // Vertices 0 and 2 are opposite corners of the dot's quad, so their average is its middle, where
  // the page must hold solid ink.
  const glm::ivec2 middle =
      (painter.Vertices()[0].uv + painter.Vertices()[2].uv) * 0.5f * Vec2(atlas.GetTexture().Size());
  EXPECT_EQ(painter.Vertices()[0].uv, atlas.Glyph(Font::Body, '.', 120, 0).uv.min);
  EXPECT_EQ(atlas.GetTexture().Pixels().At(middle.x, middle.y).a, 255);
}

TEST_F(CanvasTest, ALargePictureIsLetGoOnceItIsNoLongerShown) {
  Atlas& atlas = Atlas::Instance();
  const std::size_t before = atlas.PostersHeld();
  Show(
      "{name: Sky, Frame: {size: [1000, 600]}, Image: scenery/stars}, {name: Street, Frame: {size: [1000, "
      "400]}, Image: scenery/skyline}");
  PaintedArea();
  const std::size_t shown = atlas.PostersHeld();
  ASSERT_EQ(shown, before + 2);

  Named("Sky").SetActive(false);
  // Painting goes on in each frame, so the street stays in use while nothing asks for the sky.
  for (int frame = 0; frame < 61; ++frame) {
    Step();
    PaintedArea();
  }
  EXPECT_EQ(atlas.PostersHeld(), shown - 1) << "Only the street, still shown, keeps its picture";
}

TEST_F(CanvasTest, EveryDrawingHasSomethingInIt) {
  for (const std::string& name : Assets::List("art", ".svg")) {
    const Bitmap bitmap = Assets::Load<Sprite>(name).Rasterise(0.5f);
    EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](glm::u8vec4 pixel) { return pixel.a > 0; })) << name;
  }
}

/// Signs in a city seen straight on, a unit of which is 96 pixels, under a head-up display.
class GivingWayTest : public WidgetTest {
protected:
  GivingWayTest() { Spawn("{name: Eye, position: [0, 0, -10], Camera: {main: true, orthographicSize: 5}}"); }

  /// A unit square, in the middle of the screen unless moved.
  SceneObject& Sign(const std::string& fields = "position: [0, 0, 0]") {
    // A frame of 100 at a scale of 0.01 makes one unit in the city, so the sign covers 48 pixels
    // to each side of its centre.
    return Spawn("{scale: 0.01, WorldCanvas: {givesWay: true}, Frame: {size: 100}, Image: {}, " + fields +
                 "}");
  }
  void ShowOver(const std::string& widget) { canvas = &Spawn("{Canvas: {}, children: [" + widget + "]}"); }
  static float Presence(SceneObject& sign) { return sign.Get<WorldCanvas>()->Presence(); }
};

TEST_F(GivingWayTest, NoSignIsDrawnUnderAPartOfTheScreenThatIsKeptClear) {
  struct Case {
    const char* widget;
    float presence;
  };
  // The strip at the top starts 380 pixels above the centre, far from the sign's 48. The text at
  // (48, 48) reaches from 38 to 58 and clips just the sign's corner, which is enough. In the last
  // case the item lies at -200, but its child is 200 further right, over the sign.
  const Case cases[] = {
      {"{Frame: {anchor: top, size: [540, 100]}, Image: {}, KeptClear: {}}", 1},
      {"{Frame: {size: [540, 100]}, KeptClear: {}}", 0},
      {"{Frame: {at: [48, 48], size: 20}, Text: {text: x}, KeptClear: {}}", 0},
      {"{Frame: {size: [540, 100]}, Image: {}}", 1},
      // A column's frame, sized for its fullest, counts only where its shown items show something.
      {"{Frame: {size: [540, 960]}, KeptClear: {items: true}, children: [{Frame: {anchor: top, size: 100}, "
       "Image: {}}]}",
       1},
      {"{Frame: {size: [540, 960]}, KeptClear: {items: true}, children: [{active: false, Frame: {size: 100}, "
       "Image: {}}]}",
       1},
      {"{Frame: {size: [540, 960]}, KeptClear: {items: true}, children: [{Frame: {size: 100}, children: "
       "[{active: false, Image: {}}]}]}",
       1},
      {"{Frame: {size: [540, 960]}, KeptClear: {items: true}, children: [{Frame: {size: 100}, "
       "Group: {alpha: 0}, children: [{Image: {}}]}]}",
       1},
      // An item reaches as far as what it shows.
      {"{Frame: {size: [540, 960]}, KeptClear: {items: true}, children: [{Frame: {at: [-200, 0], size: 20}, "
       "Image: {}, children: [{Frame: {at: [200, 0], size: 20}, Text: {text: x}}]}]}",
       0},
  };
  for (const Case& each : cases) {
    SceneObject& sign = Sign();
    ShowOver(each.widget);
    Run(0.5);
    EXPECT_FLOAT_EQ(Presence(sign), each.presence) << each.widget;
    sign.Destroy();
    canvas->Destroy();
    // Destroyed objects last until the frame ends, so this step clears the old sign and canvas
    // away before the next case.
    Step();
  }
}

TEST_F(GivingWayTest, ASignUnderAWidgetTakesNoTapUntilItIsClearAgain) {
  SceneObject& sign = Sign();
  ShowOver("{name: Corner, Frame: {at: [48, 48], size: 20}, Text: {text: x}, KeptClear: {}}");
  // The sign covers 222 to 318 across and 432 to 528 down. This point is on it and away from the
  // small widget at its corner, so what refuses the tap is the sign having faded, not the widget
  // lying over it.
  const Vec2 clearOfTheWidget{250, 470};
  Run(0.5);
  EXPECT_EQ(WidgetInput::ObjectAt(clearOfTheWidget), nullptr);

  Named("Corner").SetActive(false);
  Run(0.5);
  EXPECT_FLOAT_EQ(Presence(sign), 1);
  EXPECT_EQ(WidgetInput::ObjectAt(clearOfTheWidget), &sign);
}

TEST_F(GivingWayTest, TheNearerOfTwoSignsLiesOverTheOtherAndTheOtherFades) {
  SceneObject& near = Sign("position: [0, 0, 1]");
  // Half a unit to the side, this sign overlaps the near one from column 270 to 318, and the
  // tapped point at 300 lies in that strip. The third sign ends a whole unit left of the centre
  // and touches neither.
  SceneObject& far = Sign("position: [0.5, 0, 3]");
  SceneObject& aside = Sign("position: [-1.5, 0, 5]");
  const Vec2 whereTheyMeet{300, 480};
  Run(0.5);
  EXPECT_FLOAT_EQ(Presence(near), 1);
  EXPECT_FLOAT_EQ(Presence(far), WorldCanvas::Faded);
  EXPECT_FLOAT_EQ(Presence(aside), 1);
  EXPECT_EQ(WidgetInput::ObjectAt(whereTheyMeet), &near);

  // A higher order comes before nearness.
  far.Get<WorldCanvas>()->SetSortingOrder(1);
  Run(0.5);
  // The order of 1 outranks the smaller distance, so the two signs swap roles, and the tap goes to
  // whichever lies on top.
  EXPECT_FLOAT_EQ(Presence(far), 1);
  EXPECT_FLOAT_EQ(Presence(near), WorldCanvas::Faded);
  EXPECT_EQ(WidgetInput::ObjectAt(whereTheyMeet), &far);
}

}  // namespace
}  // namespace engine
