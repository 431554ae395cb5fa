/*
 * Builds small scenes whose labels are bound to a Purse and checks which value arrives, in what
 * form and when. A binding text names a path, optionally a converter with its default, and after
 * "on" the filters it listens to. The provider announces changes through RaiseChanged; writing a
 * field alone updates nothing. Paths use the names registered in the Binding constructor, while
 * filters use those from BindingFilters.
 */
#include "core/binding/DataBinder.h"

#include <stdexcept>

#include "core/binding/Binder.h"
#include "core/binding/Formatter.h"
#include "core/binding/Providers.h"
#include "core/localisation/Localizer.h"
#include "core/localisation/T.h"
#include "core/localisation/Wording.h"
#include "core/profile/Settings.h"
#include "engine/assets/Node.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

namespace {

class Purse : public engine::Component, public DataProvider {
public:
  Filters BindingFilters() const override { return {"gold", "owner"}; }
  /// Put into words by code, as most of the game's are.
  std::string Answer() const { return T::_("Quit/Yes"); }
  /// Fails in Chinese alone, as words missing from one language might.
  std::string Refusal() const {
    if (Localizer::Instance().Language() == SystemLanguage::ChineseSimplified)
      throw std::runtime_error("no words");
    return T::_("Quit/No");
  }

  SecuredDouble gold = 1500;
  std::string owner = "Ada";
  engine::Handle<Purse> spare;
};

class Binding : public EngineTest {
protected:
  Binding() {
    // The registered names differ from the C++ ones, so Holder in a path means owner, while the
    // filter for it is still called owner.
    types.Class<Purse, engine::Component>("Purse")
        .Field("Gold", &Purse::gold)
        .Field("Holder", &Purse::owner)
        .Field("Spare", &Purse::spare)
        .Property("Answer", &Purse::Answer)
        .Property("Refusal", &Purse::Refusal);
  }

  std::string TextOf(std::string_view path) { return world.FindObject(path)->Get<engine::Text>()->GetText(); }
};

TEST_F(Binding, ConvertersGiveTheirTypeOrTheirDefault) {
  // The part after "or" is the default, itself converted to the target: 7.9 becomes 7 as an Int
  // and 0.9 becomes false as a Bool. It applies where the value does not convert, such as "abc", a
  // plain 3.5 for an Int, or 1e30, which is too large for one.
  const std::tuple<const char*, engine::Value, engine::Value> cases[] = {
      {"Int", "12", 12},
      {"Int or 7.9", "abc", 7},
      {"Int or -1", 3.5, -1},
      {"Int", SecuredDouble(1500), 1500},
      {"Int or 4", SecuredDouble(1e30), 4},
      {"Long", SecuredDouble(3e12), std::int64_t{3'000'000'000'000}},
      {"Float", SecuredDouble(1500), 1500.0f},
      {"Double or 2", {}, 2.0},
      {"Bool", 3.5, true},
      {"Bool", "0", false},
      {"Bool or 0.9", "yes", false},
      {"Bool", SecuredInt(0), false},
      {"Bool", engine::Vec2(0), true},
      {"NotBool", {}, true},
      {"String", SecuredDouble(1250), "1.25k"},
      {"x{0:0.0} or so", 2, "x2.0 or so"},
      {"UpperCaseString \"{0} on\"", "lamp", "LAMP ON"},
      {"LowerCaseString", "LAMP 灯", "lamp 灯"},
      {"CapitalizedString", "{lamp}", "{lamp}"},
      {"StringParams \"a;b\"", "{1}-{0}", "b-a"},
      {"StringParamsCapitalized \"a;b\"", "{1}-{0}", "B-A"},
  };
  for (const auto& [converter, value, expected] : cases) {
    const engine::Value result = DataConverter::Parse(converter, {}).Convert(value);
    EXPECT_EQ(result.ToString(), expected.ToString()) << converter;
    // 1500 and 1500.0f may print alike, so the type is compared as well as the text.
    EXPECT_EQ(result.GetType(), expected.GetType()) << converter;
  }
  // A converter name that does not exist is refused when the scene is built, not when the value is
  // bound.
  EXPECT_THROW(Spawn("{Text: ~, DataBinder: Gold Integer}"), engine::AssetError);
}

TEST_F(Binding, ADottedPathIsReadAsFarAsItLeads) {
  Purse purse;
  Purse spare;
  spare.owner = "Bo";
  const Binder<std::string> holder("Spare.Holder");
  // The spare handle is still empty, so the path ends early and gives the default of the type. The
  // same binder finds the value once the handle is set.
  EXPECT_EQ(holder.GetValue(purse), "");
  purse.spare = &spare;
  EXPECT_EQ(holder.GetValue(purse), "Bo");
  EXPECT_THROW(Binder<int>(""), std::invalid_argument);
}

TEST_F(Binding, AnOverloadedMethodIsReportedAndLeftUnbound) {
  struct Till {
    void AddCoins(int) {}
    void AddNote(float) {}
  };
  // Registering two methods under one name makes the overload. Nothing in the binding says which
  // is meant, so neither is taken.
  types.Class<Till>("Till").Method("Add", &Till::AddCoins).Method("Add", &Till::AddNote);
  DataBinder::Wrapper wrapper;
  wrapper.Init(&engine::TypeOf<Till>(), "Add");
  EXPECT_EQ(wrapper.Info(), nullptr);
  EXPECT_EQ(Logged("Till / Add / "), 1);
}

TEST_F(Binding, EachBindingFollowsItsOwnFiltersEvenWhileHidden) {
  Purse& purse = *Spawn(R"(
Purse: ~
children:
  - name: Labels
    DataBinder:
      A.Text: Gold "${0} on hand" on gold
      B.Text: Holder on owner
      C.Text: Holder
    children: [{name: A, Text: ~}, {name: B, Text: ~}, {name: C, Text: ~}]
  - {name: D, Text: ~, DataBinder: {flag: 1, Text: Holder}}
)")
                      .Get<Purse>();
  const auto shown = [&] { return TextOf("A") + "," + TextOf("B") + "," + TextOf("C") + "," + TextOf("D"); };
  EXPECT_EQ(shown(), "$1.5k on hand,Ada,Ada,Ada");

  world.FindObject("Labels")->SetActive(false);
  purse.gold = 2;
  purse.owner = "Bo";
  // B listens to owner and C names no filter, so both follow, even though their parent is hidden.
  // A waits for gold, and D, with flag 1, for a change announced without names. The unknown filter
  // does no harm.
  purse.RaiseChanged("owner", "unknown");
  EXPECT_EQ(shown(), "$1.5k on hand,Bo,Bo,Ada");
  purse.RaiseChanged();
  EXPECT_EQ(shown(), "$2 on hand,Bo,Bo,Bo");
}

TEST_F(Binding, ASwitchOfLanguageBindsWhatCodePutsIntoWords) {
  Spawn("{Purse: ~, children: [{name: Answer, Text: ~, DataBinder: Answer}]}");
  EXPECT_EQ(TextOf("Answer"), "Yes");
  Localizer::Instance().SetLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(TextOf("Answer"), "是");
}

TEST_F(Binding, ATextThatFailsAtASwitchLeavesTheOthersToFollowIt) {
  const engine::SceneObject& root = Spawn(R"(
Purse: ~
children:
  - {name: Bound, Text: ~, DataBinder: Refusal}
  - {name: Answer, Text: ~, DataBinder: Answer}
  - {name: Worded, Text: ~}
  - {name: Reworded, Text: ~}
)");
  const auto text = [&](std::string_view name) { return root.Find(name)->Get<engine::Text>(); };
  // Refusal throws in Chinese, here through Wording and above through a binding. Both labels keep
  // their English "No", the other two change, and the two exceptions are collected at the end.
  Wording::Set(*text("Worded"), [&purse = *root.Get<Purse>()] { return purse.Refusal(); });
  Wording::Set(*text("Reworded"), [] { return T::_("Quit/Yes"); });
  Localizer::Instance().SetLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(TextOf("Bound") + TextOf("Answer") + TextOf("Worded") + TextOf("Reworded"), "No是No是");
  EXPECT_EQ(TakeUncaught().size(), 2U);
}

TEST_F(Binding, TheProviderIsTheNearestThatHasTheMemberUnlessOneIsNamed) {
  Pellum::Settings::SetLevel(7);
  // Near takes the inner Purse. Far finds no Level there, so the search climbs to the settings on
  // Outer. Named passes over the inner Purse because it asks for Outer.Purse.
  Spawn(R"(
name: Outer
SettingDataProvider: ~
Purse: {Holder: Outer}
children:
  - Purse: {Holder: Inner}
    children:
      - {name: Near, Text: ~, DataBinder: Holder}
      - {name: Far, Text: ~, DataBinder: Level}
      - {name: Named, Text: ~, DataBinder: {provider: Outer.Purse, Text: Holder}}
)");
  EXPECT_EQ(TextOf("Near") + TextOf("Far") + TextOf("Named"), "Inner7Outer");
}

TEST_F(Binding, BrokenPathsBindAsFarAsTheyGoInSilenceAndCanBeAskedFor) {
  // Gold.Missing stops at Gold and shows 1.2k. Spare.Holder meets an empty handle and clears the
  // stale text. A single dot is the provider itself, which counts as true, so NotBool switches C
  // off.
  const engine::SceneObject& root = Spawn(R"(
Purse: {Gold: 1234.5}
DataBinder:
  A.Text: Gold.Missing on silver
  B.Text: Spare.Holder
  C.Active: . NotBool
  C.text: Holder
children: [{name: A, Text: ~}, {name: B, Text: {text: stale}}, {name: C, Text: ~}]
)");
  EXPECT_EQ(Logged("Missing"), 0);
  EXPECT_EQ(TextOf("B"), "");
  EXPECT_EQ(TextOf("A"), "1.2k");
  EXPECT_FALSE(root.Find("C")->ActiveSelf());
  // An empty handle on the way is an ordinary state and is not listed; a missing member, an
  // unknown filter and the misspelt target are.
  EXPECT_EQ(root.Get<DataBinder>()->LooseEnds(),
            (std::vector<std::string>{"no member Missing in a path from Purse", "no filter silver",
                                      "cannot write text"}));
}

TEST_F(Binding, CompanionsJoinSeveralValuesAndFireOnlyOnComingOn) {
  // Both appends end up in one text in the order written. The formatter has its first parameter
  // fixed and receives the second from the binding.
  const engine::SceneObject& root = Spawn(R"(
Purse: ~
DataBinder: {Joined.Append: Holder, Joined.TextConcat.Append: Gold, Filled.Param2: Gold, Lamp.Activate: Gold Bool}
children:
  - {name: Joined, Text: ~, TextConcat: {separator: /}}
  - {name: Filled, Text: ~, Formatter: {template: "{0}={1}", p1: gold, target: Text}}
  - {name: Lamp, active: false, GameObjectActivator: {activeTrigger: Spark.TriggerChanged}}
  - {name: Spark, PrimitiveDataProvider: ~, DataProviderDebugger: {provider: self}}
)");
  EXPECT_EQ(TextOf("Joined"), "Ada/1.5k");
  EXPECT_EQ(TextOf("Filled"), "gold=1.5k");
  // Binds the same true value again. The lamp was already on, so its trigger must not fire a
  // second time and the message stays at one.
  root.Get<Purse>()->RaiseChanged();
  EXPECT_TRUE(root.Find("Lamp")->ActiveSelf());
  EXPECT_EQ(Logged("OnDataChanged: 65535"), 1);
}

}  // namespace
