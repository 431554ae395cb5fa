/*
 * Drives widgets through simulated pointer, key, text and wheel events, then checks clicks, scroll
 * positions, field contents and what the survey reports as readable or tappable. Most tests build
 * a scene with Show, aim at the middle of the canvas and let time run where motion has to settle.
 * Clicks are counted by a subscription that CountClicks makes on the button of the current scene,
 * so it has to follow each Show.
 */
#include "engine/widgets/WidgetInput.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Survey.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

using platform::Key;

constexpr Vec2 middle{270, 480};
const std::string button = "{name: Button, Frame: {size: 100}, Button: {}}";

class WidgetInputTest : public WidgetTest {
protected:
  void CountClicks() {
    clicks = 0;
    The<Button>("Button").onClick.Subscribe(canvas.Get(), [this] { ++clicks; });
  }
  // The content is 200 + 100 + 700 = 1000 high in a view of 200. At the top, Button fills the view
  // exactly and Second lies wholly below it.
  ScrollView& ShowList() {
    Show(R"({name: List, Frame: {size: 200}, ScrollView: {content: Content}, children: [
        {name: Content, Frame: fill-top, Column: {}, children: [{name: Button, Frame: {size: 200}, Button: {}},
         {name: Second, Frame: {size: 100}, Button: {}}, {Frame: {size: 700}}]}]})");
    CountClicks();
    return The<ScrollView>("List");
  }
  // Ten even moves rather than one jump, so the list sees a gesture with a speed it can coast on.
  void Drag(float distance) {
    Point(Kind::PointerDown, middle);
    for (int i = 1; i <= 10; ++i) Point(Kind::PointerMove, middle + Vec2(0, distance * i / 10));
    Point(Kind::PointerUp, middle + Vec2(0, distance));
  }
  void Press(Key key) { Send({.kind = Kind::Key, .key = key}); }
  void Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }

  int clicks = 0;
};

TEST_F(WidgetInputTest, ATapReachesAButtonUnlessSomethingStopsIt) {
  // True means exactly one click. In the clip case the button spans y 456 to 1455 and so covers
  // the middle at 480, but its parent shows only the top 9 units. A fully transparent image still
  // blocks.
  const std::pair<std::string, bool> cases[] = {
      {button, true},
      {button + ", {Text: {text: Over it}}", true},
      {button + ", {Group: {blocksPointer: false}, children: [{Image: {}}]}", true},
      {"{Canvas: {order: 1}, children: [" + button + "]}, {Image: {}}", true},
      {"{name: Button, Button: {}, children: [{Image: {}}]}", true},
      {button + ", {Frame: {size: 20}, name: Spot}, {SuperImage: {hole: Spot}}", true},
      {button + ", {Image: {color: '#00000000'}}", false},
      {"{Group: {interactable: false}, children: [" + button + "]}", false},
      {"{scale: [0, 0, 0], children: [" + button + "]}", false},
      {"{Frame: {anchor: top, size: 9}, Clip: {}, children: [{name: Button, Frame: {size: 999}, Button: "
       "{}}]}",
       false},
  };
  for (const auto& [widgets, reached] : cases) {
    Show(widgets);
    CountClicks();
    Tap(middle);
    EXPECT_EQ(clicks, reached) << widgets;
    // The old canvas must be gone before the next case, or its widgets would still lie under the
    // tap.
    canvas->Destroy();
    Step();
  }
}

TEST_F(WidgetInputTest, APressThatEndsElsewhereOrOutlivesItsButtonIsNoClick) {
  Show(button);
  CountClicks();
  // The button ends at y 530 and the release comes at 680.
  Drag(200);
  Point(Kind::PointerDown, middle);
  Named("Button").Destroy();
  Step();
  Point(Kind::PointerUp, middle);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(WidgetInput::IsOverInterface(middle));
}

TEST_F(WidgetInputTest, ADragScrollsAndCoastsInsteadOfClicking) {
  ScrollView& list = ShowList();
  // Five units are too few to count as a drag: the press remains a click and the list stays at its
  // top, position 1.
  Drag(5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.VerticalPosition(), 1);
  EXPECT_FALSE(survey::TapPoint(Named("Second")));

  Drag(60);
  EXPECT_EQ(clicks, 1);
  const float released = list.Content().AnchoredPosition().y;
  Run(3);
  // Movement after the release is the coasting alone, since the finger's 60 units are already in
  // the starting value.
  EXPECT_GT(list.Content().AnchoredPosition().y, released + 50);
  EXPECT_TRUE(survey::TapPoint(Named("Second")));
}

TEST_F(WidgetInputTest, AListSpringsBackFromItsEndsAndFollowsTheWheel) {
  ScrollView& list = ShowList();
  // Pulling down at the top overshoots past 1, and the list needs time to return.
  Drag(-300);
  EXPECT_GT(list.VerticalPosition(), 1);
  Run(2);
  EXPECT_EQ(list.VerticalPosition(), 1);

  Send({.kind = Kind::Wheel, .x = middle.x, .y = middle.y, .wheel = -100});
  // The wheel, unlike a drag, stops exactly at the end.
  EXPECT_EQ(list.VerticalPosition(), 0);
  list.ScrollTo(The<Frame>("Second"));
  EXPECT_EQ(The<Frame>("Second").ScreenRect().Center(), middle);

  list.SetEnabled(false);
  Drag(80);
  EXPECT_EQ(The<Frame>("Second").ScreenRect().Center(), middle);
}

TEST_F(WidgetInputTest, AFieldEditsWholeCharactersUpToItsLimit) {
  Show("{use: kit/InputField, InputField: {characterLimit: 6}}");
  auto& field = The<InputField>("Input");
  // Typed before the field has focus, so none of it may appear.
  Type("unheard");
  Tap("Input");
  EXPECT_TRUE(platform.screen.wantsTyping);
  Type("灯泡\n!");
  Press(Key::Left);
  Press(Key::Backspace);
  Type("<b>xyz");
  // Left and Backspace remove the whole second character, leaving two; four of the six typed then
  // fit. The newline is dropped, and the tag counts and shows as plain characters.
  EXPECT_EQ(field.GetText(), "灯<b>x!");
  EXPECT_EQ(survey::ReadableTexts().at(0).text, "灯<b>x!");

  Press(Key::Back);
  // The field uses up the Back key, so the rest of the game does not see it.
  EXPECT_FALSE(Input::KeyPressed(Key::Back));
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(platform.screen.wantsTyping);
}

TEST_F(WidgetInputTest, ADropdownClosesOnAChoiceOrAPressElsewhere) {
  Show("{use: kit/Dropdown, options: [Low, High]}, {Frame: {anchor: fill-bottom, size: 440}, Image: {}}");
  Tap("Dropdown");
  Tap("High");
  EXPECT_EQ(The<Dropdown>("Dropdown").GetValue(), 1);
  Tap("Dropdown");
  EXPECT_EQ(survey::TappableTargets().size(), 3u);
  // This point lies on the image along the bottom, outside the dropdown, and the press still
  // closes the list.
  Tap(Vec2(5, 5));
  EXPECT_EQ(survey::TappableTargets().size(), 1u);
}

TEST_F(WidgetInputTest, ALinkIsFoundUnderItsOwnWords) {
  Show("{name: Words, Text: {text: 'MMMM<link=terms>MMMM</link>'}}");
  // The two halves are equally wide and the text is centred, so the link begins at the middle.
  EXPECT_EQ(The<Text>("Words").LinkAt(middle + Vec2(10, 0)), "terms");
  EXPECT_EQ(The<Text>("Words").LinkAt(middle - Vec2(10, 0)), std::nullopt);
}

}  // namespace
}  // namespace engine
