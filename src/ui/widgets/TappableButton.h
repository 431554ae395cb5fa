#pragma once

#include "core/input/ITapable.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

/// Makes a collider in the city a button.
class TappableButton : public engine::Component, public ITapable {
public:
  static void Register(engine::Registry& types);

  void OnTapped() override { onTap.Raise(); }

  engine::Callbacks<> onTap;
};
