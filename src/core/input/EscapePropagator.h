#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Offers the back key to its responders in turn, until one uses it.
class EscapePropagator : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnUpdate() override;

  std::vector<engine::Handle<engine::Object>> responders;  ///< Components, or the objects they sit on.
};
