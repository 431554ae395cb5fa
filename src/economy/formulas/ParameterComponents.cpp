/*
 * Connects formula nodes to scene components and to members of other objects. An observer looks
 * its node up when it is enabled, passes it on once and then again on each Changed, until it is
 * disabled. ParameterSetter does the same for one reflected member, without a component's enabling
 * and disabling.
 */
#include "economy/formulas/ParameterComponents.h"

#include "economy/cities/Parameters.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "platform/Log.h"

void ParameterObserver::Register(engine::Registry& types) {
  types.Class<ParameterObserver, engine::Component>("ParameterObserver")
      .Field("parameter", &ParameterObserver::parameter);
  types.Class<ParameterBinder, ParameterObserver>("ParameterBinder")
      .Field("target", &ParameterBinder::target)
      .Field("converter", &ParameterBinder::converter)
      .Method("Bind", &ParameterBinder::Bind)
      .Method("ChangeChild", &ParameterBinder::ChangeChild);
  types.Class<ParameterListener, ParameterObserver>("ParameterListener")
      .Field("onChanged", &ParameterListener::onChanged);
  types.Class<ParameterViewer, engine::Component>("ParameterViewer")
      .Field("parameter", &ParameterViewer::parameter)
      .Field("parameterName", &ParameterViewer::parameterName);
}

void ParameterObserver::OnEnable() {
  // The node is looked up here and then kept, so a change of city is not noticed until the next
  // enabling or ChangeChild.
  followed = parameter.Parameter();
  if (!followed) return;
  followed->Changed.Subscribe(this, &ParameterObserver::OnParameter);
  // Changed tells of later changes only, so the present value is passed on by hand.
  OnParameter(*followed);
}

void ParameterObserver::OnDisable() {
  if (followed) followed->Changed.Unsubscribe(this);
}

// Looks the node up afresh and writes its value once, without subscribing, so it also works while
// the component is disabled.
void ParameterBinder::Bind() {
  if (IParameter* node = parameter.Parameter()) OnParameter(*node);
}

void ParameterBinder::ChangeChild(const std::string& child) {
  // The old subscription has to go first, because OnEnable overwrites the handle needed to end it.
  // A disabled component just keeps the new name for its next enabling.
  OnDisable();
  if (!child.empty()) parameter.child = child;
  if (IsActiveAndEnabled()) OnEnable();
}

std::vector<ParametersDef> ParameterViewer::Sets() {
  return {{Parameters::Name, &engine::TypeOf<Parameters>()}};
}

ParameterSetter::ParameterSetter(IParameter* parameter, engine::Object* target, const std::string& member)
    : target(target) {
  // After either error the setter stays subscribed to nothing and never copies.
  if (!parameter || !target || member.empty()) {
    platform::log::Error("Something is NULL");
    return;
  }
  wrapper.Init(&target->GetType(), member);
  if (!wrapper.Info()) {
    platform::log::Error(engine::Format("Wrong member {0}.{1}", *target, member));
    return;
  }
  parameter->Changed.Subscribe(this, &ParameterSetter::Copy);
  Copy(*parameter);
}

void ParameterSetter::Copy(IParameter& node) const {
  if (target) {
    wrapper.SetValue(target, node.Value());
  } else {
    platform::log::Error("Some many thing must be wrong");
  }
}
