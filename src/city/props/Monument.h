#pragma once

#include "engine/scene/Component.h"

class IParameter;

/// Shows the statue that stands for a multiplier's value.
class Monument : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void OnParameterChanged(IParameter& parameter);

private:
  engine::Handle<engine::SceneObject> x2;
  engine::Handle<engine::SceneObject> x12;  ///< For anything between one and two.
};
