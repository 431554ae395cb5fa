/*
 * Turns the name held by a selector into a node of the current city's set.
 */
#include "economy/formulas/ParameterSelector.h"

#include "economy/cities/Cities.h"
#include "engine/assets/Node.h"
#include "engine/reflection/Registry.h"

namespace {

template <class Selector>
void RegisterSelector(engine::Registry& types, std::string_view name) {
  // Data gives a selector as bare text, so the reader puts the whole text of the node into child.
  types.Class<Selector>(name)
      .ReadWith([](Selector& into, const engine::Node& node, engine::Reader&) { into.child = node.Text(); })
      .Field("child", &Selector::child)
      .Property("Parameter", &Selector::Parameter);
}

}  // namespace

void ParameterSelector::Register(engine::Registry& types) {
  RegisterSelector<ParameterSelector>(types, "ParameterSelector");
  RegisterSelector<BoundParameterSelector>(types, "BoundParameterSelector");
}

// Nothing is cached: each call asks the current city again, so the answer can change when the city
// does.
IParameter* ParameterSelector::Parameter() const {
  const CityData& city = Cities::Current();
  return city.HasParameters() ? city.Parameters()[child] : nullptr;
}
