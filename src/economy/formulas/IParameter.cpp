/*
 * Registers the kinds of formula node for reflection and keeps both sides of each edge in the
 * graph. Follow subscribes a node to its input's Changed and also lists it among that input's
 * followers; Unfollow undoes both. An ordinary change travels through Changed to
 * OnParameterChanged, while the list is what lets a dying input reach the nodes that still point
 * at it.
 */
#include "economy/formulas/IParameter.h"

#include "economy/formulas/BridgeParameter.h"
#include "economy/formulas/Evaluators.h"
#include "economy/formulas/Parameter.h"
#include "economy/formulas/TopHouseEvaluator.h"
#include "economy/formulas/TwoParamsEvaluator.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"

// Each base is registered ahead of the classes that name it as their base, so a new kind of node
// goes below its parent.
void IParameter::Register(engine::Registry& types) {
  types.Class<IParameter>("IParameter")
      .Property("Value", &IParameter::Value, &IParameter::SetValue)
      .Property("Name", &IParameter::Name, &IParameter::SetName)
      .Property("Description", &IParameter::Description)
      .Property("UserData", &IParameter::UserData);

  types.Class<AbstractParameter, IParameter>("AbstractParameter");
  types.Class<Parameter, AbstractParameter>("Parameter");
  types.Class<ConstantParameter, AbstractParameter>("ConstantParameter");
  types.Class<BoundParameter, AbstractParameter>("BoundParameter");
  types.Class<BridgeParameter, IParameter>("BridgeParameter");
  types.Class<ClampedParameter, BridgeParameter>("ClampedParameter");

  types.Class<IEvaluator, IParameter>("IEvaluator");
  types.Class<AbstractEvaluator, IEvaluator>("AbstractEvaluator")
      .Property("LongDescription", &AbstractEvaluator::LongDescription);
  types.Class<SumEvaluator, AbstractEvaluator>("SumEvaluator");
  types.Class<ProductEvaluator, AbstractEvaluator>("ProductEvaluator");
  types.Class<AdaptProductEvaluator, AbstractEvaluator>("AdaptProductEvaluator");
  types.Class<OneSumEvaluator, SumEvaluator>("OneSumEvaluator");

  types.Class<TwoParamsEvaluator, IParameter>("TwoParamsEvaluator");
  types.Class<MinEvaluator, TwoParamsEvaluator>("MinEvaluator");
  types.Class<MaxEvaluator, TwoParamsEvaluator>("MaxEvaluator");
  types.Class<SubtractEvaluator, TwoParamsEvaluator>("SubtractEvaluator");
  types.Class<DivEvaluator, TwoParamsEvaluator>("DivEvaluator");
  types.Class<PowEvaluator, TwoParamsEvaluator>("PowEvaluator");
  types.Class<TopHouseEvaluator, IParameter>("TopHouseEvaluator")
      .Property("Current", &TopHouseEvaluator::Current);
}

// The derived part is already gone here, so a follower may compare the address it gets in Forget
// but must not read a value through it.
IParameter::~IParameter() {
  // Everyone lets go before anyone is told, because a listener may read the graph at once.
  const auto told = std::move(followers);
  // The handles are tested in both loops, because a follower may itself be gone by the time its
  // turn comes.
  for (const auto& follower : told) {
    if (follower) follower->Forget(*this);
  }
  for (const auto& follower : told) {
    if (follower) follower->OnParameterChanged();
  }
}

// A Parameter named BulbPower reads as "BulbPower (Parameter)".
std::string IParameter::Description() const { return engine::Format("{0} ({1})", name, GetType().name); }

void IParameter::Follow(IParameter& input) {
  input.Changed.Subscribe(this, &IParameter::OnParameterChanged);
  // Followers that were destroyed leave null handles behind; dropping them here keeps the list
  // from growing.
  std::erase(input.followers, nullptr);
  input.followers.push_back(this);
}

void IParameter::Unfollow(IParameter& input) {
  input.Changed.Unsubscribe(this, &IParameter::OnParameterChanged);
  // Removes every entry for this node, so one call ends the edge even if the same input was
  // followed twice.
  std::erase(input.followers, this);
}
