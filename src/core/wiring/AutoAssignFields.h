#pragma once

#include "engine/scene/Component.h"

/// Tags a member that `AutoAssignFields` fills with a component of the member's type.
struct AutoAssignAttribute {
  enum class Scope { Children, Parent, Global };

  Scope scope = Scope::Children;
  bool ignoreNonNull = false;  ///< Leaves a member that is already set.
};

/// Fills the tagged members of another component from the scene, when it is created.
class AutoAssignFields : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Assign();

private:
  void OnCreate() override { Assign(); }

  engine::Handle<engine::Component> component;
};
