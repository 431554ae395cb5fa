/*
 * Loads assets from YAML given as text, using a few types registered only for these tests. Recipe
 * stands for plain assets that refer to each other, Sign for a component set up through templates.
 * The tests follow references, parameters, styles and overrides into the finished objects, and
 * then check that faulty text is reported with its file and line.
 */
#include "engine/assets/Assets.h"

#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "engine/math/Color.h"
#include "engine/scene/Callbacks.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

enum class Size { Small, Large };

struct Row {
  int count = 0;
  Size size = Size::Small;
};

struct Recipe : Asset {
  void OnLoaded() override {
    // Thrown as an ordinary exception; the loader has to turn it into an AssetError with a
    // position, which the last of the faults below relies on.
    if (next == this) throw std::invalid_argument("next is itself");
  }

  std::vector<Row> rows;
  std::vector<Recipe*> steps;
  Recipe* next = nullptr;
};

struct Sign : Component {
  std::string text = "unset";
  int size = 0;
  Color color;
  Handle<Sign> other;
  Callbacks<> onRead;
};

class AssetsTest : public EngineTest {
protected:
  AssetsTest() {
    types.Enum<Size>("test.Size", {"Small", "Large"});
    // The order of the fields matters: a row written as a list, such as [2, Large], fills count
    // and then size.
    types.Class<Row>("test.Row").Field("count", &Row::count).Field("size", &Row::size);
    types.Class<Recipe, Asset>("test.Recipe")
        .Field("rows", &Recipe::rows)
        .Field("steps", &Recipe::steps)
        .Field("next", &Recipe::next);
    types.Class<Sign, Component>("test.Sign")
        .Field("text", &Sign::text)
        .Field("size", &Sign::size)
        .Field("color", &Sign::color)
        .Field("other", &Sign::other)
        .Field("onRead", &Sign::onRead);
  }
};

TEST_F(AssetsTest, AssetsMayReferToEachOtherInCircles) {
  // Toast is named here before it has been added. The reference is resolved at Load, so the order
  // of AddText calls is free.
  Assets::AddText("kitchen/Soup", R"(
    class: Recipe
    rows: [[2, Large], {count: 5e3}]
    steps:
      - {name: Chop, next: Boil}
      - {name: Boil, next: Toast}
  )");
  Assets::AddText("kitchen/Toast", "{class: Recipe, next: Soup/Chop}");
  // Shares its bare name with the recipe; the type asked for in Load decides which of the two is
  // meant.
  Assets::AddText("scenes/Soup", "name: Not a recipe");

  const Recipe& soup = Assets::Load<Recipe>("Soup");
  EXPECT_EQ(soup.rows[0].size, Size::Large);
  EXPECT_EQ(soup.rows[1].count, 5000);
  // Chop leads to Boil, Boil to Toast and Toast back to Chop, so three steps close the circle on
  // the very same object.
  EXPECT_EQ(soup.steps[0]->next->next->next, soup.steps[0]);
  EXPECT_EQ(Assets::Load<Template>("Soup").Root().Name(), "Not a recipe");
  EXPECT_EQ(Assets::Find<Recipe>("Cake"), nullptr);
}

TEST_F(AssetsTest, TemplatesTakeParametersStylesAndOverrides) {
  Assets::AddText("styles/Test", R"(
    constants: {alarm: "#ff0000"}
    styles:
      loud: {size: 9, color: $alarm}
  )");
  // The raw string needs its own delimiter because the text contains a closing parenthesis
  // followed by a quote, which would end a plain one.
  Assets::AddText("Plaque", R"yaml(
    params: {words: ~, by: nobody, extra: false}
    slot: Body
    children:
      - {name: Head, Sign: {style: loud, text: $words}}
      - {name: Body, children: [{name: Foot, Sign: {text: "${0} by $(by)", size: 1}}]}
      - {name: Extra, when: $extra}
  )yaml");
  // Body/Foot exists in the template and is changed in place. Added does not, so it becomes a new
  // child of the slot, Body.
  const SceneObject& plaque = Spawn(R"(
    use: Plaque
    by: us
    children:
      - {name: Body/Foot, Sign: {size: 2}}
      - {name: Added, Sign: {other: Head}}
  )");

  const Sign& head = *plaque.Find("Body/Added")->Get<Sign>()->other;
  // The parameter words is null and was not given, so the field keeps its default instead of
  // becoming empty.
  EXPECT_EQ(head.text, "unset");
  EXPECT_EQ(head.color, (Color{1, 0, 0, 1}));
  // Only $(by) is a parameter here; ${0} passes through untouched, ready for a later formatting
  // step.
  EXPECT_EQ(plaque.Find("Foot")->Get<Sign>()->text, "${0} by us");
  EXPECT_EQ(plaque.Find("Foot")->Get<Sign>()->size, 2);
  EXPECT_EQ(plaque.Find("Extra"), nullptr);
}

TEST_F(AssetsTest, AChildNamedAsOneInTheTemplateChangesThatOneOrFails) {
  Assets::AddText("Card", R"(
    slot: Face
    children:
      - name: Face
        children:
          - name: Corner
            Sign: {text: ace, size: 1}
            children: [{name: Pip, Sign: {text: spade}}]
  )");
  // Both names are read from the slot, where the new child goes too.
  const SceneObject& card = Spawn(R"(
    use: Card
    children:
      - {name: Corner, Sign: {size: 2}}
      - {name: Corner/Pip, Sign: {text: heart}}
      - {name: Joker}
  )");
  const SceneObject& face = *card.Find("Face");
  // Stops the test on a wrong count, since the children are indexed below. Two means that Corner
  // was changed rather than added again.
  ASSERT_EQ(face.Children().size(), 2);
  // Overrides work field by field: size becomes 2, while text keeps the template's value.
  EXPECT_EQ(face.Children()[0]->Get<Sign>()->text, "ace");
  EXPECT_EQ(face.Children()[0]->Get<Sign>()->size, 2);
  EXPECT_EQ(face.Find("Corner/Pip")->Get<Sign>()->text, "heart");
  EXPECT_EQ(face.Children()[1]->Name(), "Joker");

  // A bare name deeper down is a new child of that name, beside the slot's others.
  const SceneObject& spare = Spawn("use: Card\nchildren:\n  - {name: Pip, Sign: {text: club}}");
  EXPECT_EQ(spare.Find("Face/Pip")->Get<Sign>()->text, "club");
  EXPECT_EQ(spare.Find("Face/Corner/Pip")->Get<Sign>()->text, "spade");

  // A child that the template leaves out here cannot be changed; as a new one it would have nothing of it.
  Assets::AddText("Badge", R"(
    params: {corner: true}
    children:
      - {name: Corner, when: $corner, Sign: {text: ace, size: 1}}
  )");
  Assets::AddText("Faulty", "use: Badge\ncorner: false\nchildren:\n  - {name: Corner, Sign: {size: 2}}");
  EXPECT_THAT([] { Assets::Load<Template>("Faulty"); },
              testing::ThrowsMessage<AssetError>(testing::AllOf(
                  testing::StartsWith("Faulty.yaml:4: "), testing::HasSubstr("name: Corner is left out"))));
}

TEST_F(AssetsTest, AFaultNamesItsFileAndLine) {
  const std::pair<std::string, std::string> faults[] = {
      {"Sine: {}", "unknown component Sine"},
      {"Sign: {txet: a}", "has no field txet"},
      {"colour: red", "has no field colour"},
      {"Sign: {size: 1.5}", "\"1.5\" is not a int"},
      {"Sign: {color: red}", "not a colour"},
      {"position: [1, 2]", "expected 3 numbers"},
      {"Sign: {other: Nobody}", "no object named \"Nobody\""},
      {"Sign: {other: /Nothing}", "named \"Nothing\""},
      {"Sign: {onRead: Explode}", "no member Explode"},
      {"Sign: {onRead: SetActive(maybe)}", "\"maybe\" is not a bool"},
      {"Sign: {style: whisper}", "unknown style whisper"},
      {"Sign: {text: $nothing}", "unknown name $nothing"},
      {"use: Faulty", "includes itself"},
      {"Sign: {text: ]", "did not find"},
      {"{class: Recipe, next: Faulty}", "next is itself"},
  };
  for (const auto& [yaml, problem] : faults) {
    Assets::AddText("Faulty", "# The fault is on the next line.\n" + yaml);
    // Loaded as the base type because the cases mix object templates with a Recipe.
    EXPECT_THAT([] { Assets::Load<Asset>("Faulty"); },
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(testing::StartsWith("Faulty.yaml:2: "), testing::HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace engine
