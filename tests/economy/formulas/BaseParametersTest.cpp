/*
 * Checks how a set of parameters is built from declared rows, injected into an object's fields and
 * followed by scene components. Table builds a graph straight from rows, and Client offers fields
 * that can be bound and others that cannot. Building throws on an unknown input, whereas injection
 * logs the failure and carries on. The component tests use the cities' own graphs, which change
 * when the current city does.
 */
#include "economy/formulas/BaseParameters.h"

#include <stdexcept>
#include <vector>

#include "economy/EconomyTest.h"
#include "economy/formulas/ParameterComponents.h"
#include "economy/formulas/ParameterDeclaration.h"

namespace {

using ParameterSet = EngineTest;
using ParameterComponents = SmallCityTest;

struct Table : BaseParameters {
  explicit Table(const std::vector<ParameterDeclaration>& rows) { Build(rows); }
};

struct Client : engine::Component {
  static void Register(engine::Registry& types) {
    types.Class<Client, engine::Component>("Client")
        .Field("missing", &Client::missing)
        .With(InjectParameterAttribute{"Nowhere"})
        .Field("mistyped", &Client::mistyped)
        .With(InjectParameterAttribute{"Leaf"})
        .Field("leaf", &Client::leaf)
        .With(InjectParameterAttribute{"Leaf"})
        .Field("selector", &Client::selector)
        .Field("text", &Client::text)
        .Field("number", &Client::number);
  }

  engine::Handle<IParameter> missing;
  // Leaf exists but is a settable parameter and not an evaluator, so this handle stays empty.
  engine::Handle<AbstractEvaluator> mistyped;
  engine::Handle<Parameter> leaf;
  BoundParameterSelector selector{"Leaf"};
  std::string text;
  double number = 0;
};

TEST_F(ParameterSet, WiresInputsByNameInAnyOrderAndKeepsTheFirstOfTwoNames) {
  using namespace declare;
  const Table set({Clamped("Capped", "Total", 0, 12), OneSum("Total", {"Square", "Leaf"}, 2),
                   Pow("Square", "Leaf", "Two"), Settable("Leaf", 3), Constant("Two", 2),
                   Sum("Leaf", {"Nowhere"})});
  // Rows may name inputs that are declared further down. Square is 3 to the power of 2 = 9, and
  // Total starts from 2, so 2 + 9 + 3 = 14, which Capped cuts to 12.
  EXPECT_EQ(set["Total"]->Value(), 14);
  EXPECT_EQ(set["Capped"]->Value(), 12);
  EXPECT_EQ(set["total"], nullptr);
  // The second Leaf is dropped whole, so its unknown input Nowhere does not throw as it does in a
  // row that is kept.
  EXPECT_EQ(Logged("Parameter with key Leaf already existed"), 1);
  EXPECT_THROW(Table({Sum("Total", {"Nowhere"})}), std::logic_error);
}

TEST_F(ParameterSet, InjectionLogsWhatItCannotBindAndGoesOn) {
  Client::Register(types);
  const Table set({declare::Settable("Leaf", 3)});
  Client& client = *Spawn("Client: {}").Get<Client>();
  set.Inject(client);

  // This field is registered after the two that fail, so its binding shows that injection went on.
  EXPECT_EQ(client.leaf.Get(), set["Leaf"]);
  EXPECT_EQ(client.selector.Parameter(), set["Leaf"]);
  EXPECT_FALSE(client.missing || client.mistyped);
  EXPECT_EQ(Logged("(Client.missing): No parameter Nowhere found"), 1);
  EXPECT_EQ(Logged("Exception binding to"), 1);
}

TEST_F(ParameterComponents, FollowTheCurrentCityWhileEnabled) {
  Client::Register(types);
  engine::SceneObject& object = Spawn(R"(
    Client: {}
    ParameterBinder: {parameter: GoldMultiplier, target: self.Client.text, converter: "x{0}"})");
  Client& client = *object.Get<Client>();
  const ParameterSetter setter(graph.CellGoldBoost, &client, "number");
  city.SetCell(50);
  EXPECT_EQ(client.text, "x2");
  EXPECT_EQ(client.number, 1);

  object.SetActive(false);
  Cities::Switch();
  Cities::ReloadCurrent();
  second.SetCell(150);
  object.SetActive(true);
  // Enabling the object bound the text to the second city, where 150 cells give 1 + 3 = 4. A
  // binding left on the first city would now show x11.
  city.SetCell(500);
  EXPECT_EQ(client.text, "x4");
}

}  // namespace
