/*
 * Covers the ways in which objects find one another at run time: singletons, selectors by
 * identifier, automatic assignment, searches by interface, and triggers that reach a member by
 * name. The fixture registers the types and their attributes first, since the scenes spawned from
 * text and the lookups by name both rely on that registration. The tests then compare what was
 * found, and what was logged when nothing was.
 */
#include "core/binding/Providers.h"
#include "core/wiring/ActionTrigger.h"
#include "core/wiring/AutoAssignFields.h"
#include "core/wiring/InterfaceHelper.h"
#include "core/wiring/MethodTrigger.h"
#include "core/wiring/Pickers.h"
#include "core/wiring/Selectors.h"
#include "core/wiring/Singleton.h"
#include "engine/assets/Node.h"
#include "support/EngineTest.h"

namespace {

using Names = std::vector<std::string>;

struct IShiny {
  virtual ~IShiny() = default;
};
struct Brass : engine::Component, IShiny {};
struct IDebugShine : IShiny {};
struct Glass : engine::Component, IDebugShine {};

struct Cupboard : Singleton<Cupboard> {
  engine::Handle<Brass> below;
  engine::Handle<Brass> kept;
  engine::Handle<Glass> anywhere;
};

struct Note : engine::Component {
  Pellum::PropertySelector<Cupboard, Brass> choice;
  Pellum::DateTimePicker start;
  Pellum::TimeSpanPicker length;
  Pellum::RangeValue range;
};

class Lookups : public EngineTest {
protected:
  Lookups() {
    using Scope = AutoAssignAttribute::Scope;
    types.Class<IShiny>("IShiny");
    types.Class<Brass, engine::Component, IShiny>("Brass");
    types.Class<IDebugShine, IShiny>("IDebugShine");
    types.Class<Glass, engine::Component, IDebugShine>("Glass");
    // Each With tags the member registered just before it, so the order of this chain matters.
    // Kept carries no identifier on purpose of the selector test: being registered is not enough
    // to be offered.
    types.Class<Cupboard, engine::Component>("Cupboard")
        .Field("below", &Cupboard::below)
        .With(AutoAssignAttribute{Scope::Children})
        .Field("kept", &Cupboard::kept)
        .With(AutoAssignAttribute{Scope::Children, true})
        .Field("anywhere", &Cupboard::anywhere)
        .With(AutoAssignAttribute{Scope::Global})
        .Property("Below", [](Cupboard& self) { return self.below; })
        .With(Pellum::PropertyIdentifierAttribute{"Low shelf"})
        .Property("Pane", [](Cupboard& self) { return self.anywhere; })
        .With(Pellum::PropertyIdentifierAttribute())
        .Property("Kept", [](Cupboard& self) { return self.kept; });
    types.Class<Note, engine::Component>("Note")
        .Field("choice", &Note::choice)
        .Field("start", &Note::start)
        .Field("length", &Note::length)
        .Field("range", &Note::range);
  }
};

TEST_F(Lookups, ASingletonIsTheLastCreatedThenWhicheverIsLeft) {
  EXPECT_EQ(Cupboard::Instance(), nullptr);
  const engine::SceneObject& first = Spawn("Cupboard: ~");
  engine::SceneObject& second = Spawn("Cupboard: ~");
  EXPECT_EQ(&Cupboard::Instance()->Owner(), &second);
  // The object goes away during the next Step, after which Instance falls back to the remaining
  // cupboard.
  second.Destroy();
  Step();
  EXPECT_EQ(&Cupboard::Instance()->Owner(), &first);
}

TEST_F(Lookups, ASelectorFindsTaggedMembersByTheirIdentifier) {
  const engine::SceneObject& root = Spawn(
      "{Brass: ~, Glass: ~, Cupboard: {below: self, kept: self, anywhere: self}, Note: {choice: Low shelf}}");
  auto& choice = root.Get<Note>()->choice;
  // An identifier attribute without a text falls back to the property's own name, hence Pane.
  EXPECT_EQ(choice.Identifiers(), (Names{"Low shelf", "Pane"}));
  EXPECT_EQ(choice.Value(), root.Get<Brass>());
  // Three different ways to end with null. Pane is found but yields a Glass where a Brass is
  // wanted, so nothing is logged as missing. Below must be asked for as Low shelf, and Kept has no
  // tag, so these two account for the two log entries.
  for (const char* name : {"Pane", "Below", "Kept"}) {
    choice.name = name;
    // Makes the selector look the member up again under its new name.
    choice.Reset();
    EXPECT_EQ(choice.Value(), nullptr) << name;
  }
  EXPECT_EQ(Logged("not found in Cupboard"), 2);
  EXPECT_EQ(choice.LooseEnds(), Names{"Property Kept not found in Cupboard"});
}

TEST_F(Lookups, AutoAssignmentFillsOverwritesOrKeeps) {
  // The field below is empty and receives the first Brass among the children, inactive or not. The
  // field kept already has a value, and the true in its attribute preserves it. The field anywhere
  // is overwritten although it was set: the global search passes over inactive objects, finds no
  // Glass and leaves it empty.
  const engine::SceneObject& root = Spawn(R"(
Cupboard: {kept: Second, anywhere: Second}
AutoAssignFields: {component: self.Cupboard}
children: [{name: First, active: false, Brass: ~}, {name: Second, active: false, Brass: ~, Glass: ~}]
)");
  const Cupboard& cupboard = *root.Get<Cupboard>();
  EXPECT_EQ(cupboard.below->Owner().Name(), "First");
  EXPECT_EQ(cupboard.kept->Owner().Name(), "Second");
  EXPECT_FALSE(cupboard.anywhere);
}

TEST_F(Lookups, ObjectsBehindAnInterfaceComeClassByClass) {
  Spawn(
      "children: [{name: g, Glass: ~}, {name: b, Brass: ~}, {name: x, active: false, Brass: ~}, {name: B, "
      "Brass: ~}]");
  // Results are grouped by class, so both active Brass objects precede the Glass that was spawned
  // first, and the inactive x is left out. With firstOnly each class contributes one object: b,
  // then g.
  for (const auto& [firstOnly, expected] : {std::pair{false, "bBg"}, {true, "bg"}}) {
    std::string names;
    for (IShiny* found : InterfaceHelper::FindObjects<IShiny>(firstOnly)) {
      // IShiny is no component, so a cross-cast through the object's real type is needed to get at
      // its owner.
      names += dynamic_cast<engine::Component&>(*found).Owner().Name();
    }
    EXPECT_EQ(names, expected);
  }
  EXPECT_EQ(InterfaceHelper::FindObject<IDebugShine>(), nullptr);
  EXPECT_EQ(Logged("No descendants found for type IDebugShine"), 1);
}

TEST_F(Lookups, TriggersReachTheirMemberOrDoNothing) {
  // The chain is followed from the Brass to its owner and then to the owner's name, and Trigger
  // writes its argument to that last member.
  engine::SceneObject& root =
      Spawn("{Brass: ~, ActionTrigger: {target: {target: self.Brass, chain: [Owner, Name]}}}");
  root.Get<ActionTrigger>()->Trigger("Renamed");
  EXPECT_EQ(root.Name(), "Renamed");

  // SetActive needs a value that this trigger cannot supply, so the call is dropped and the object
  // stays active.
  Pellum::MethodTrigger needsAnArgument;
  needsAnArgument.target = &root;
  needsAnArgument.method = "SetActive";
  needsAnArgument.Trigger();
  EXPECT_TRUE(root.IsActive());
}

TEST_F(Lookups, PickersAreWrittenAsDatesDurationsAndRanges) {
  const Note& note =
      *Spawn("Note: {start: 1970-01-03 00:00:05, length: 1d 1.5h 30s, range: [2.5, 2.5]}").Get<Note>();
  // Two whole days and five seconds: 2 * 86400 + 5. The length below adds up likewise, 86400 +
  // 5400 + 30 = 91830.
  EXPECT_EQ(note.start.Seconds(), 172805);
  EXPECT_EQ(note.start.DateTime(), DateTime::Of(1970, 1, 3, 0, 0, 5));
  EXPECT_EQ(note.length.Seconds(), 91830);
  // Equal ends leave 2.5 as the one possible value, which makes the integer result predictable.
  EXPECT_EQ(note.range.IntValue(), 2);
  // A duration needs its unit; a bare number is refused while the scene loads.
  EXPECT_THROW(Spawn("Note: {length: 90}"), engine::AssetError);
}

}  // namespace
