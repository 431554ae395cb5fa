#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

/// Opens the link under a tap on the text beside it. A link's id is its address.
class Hyperlink : public engine::Component, public engine::IPointerHandler {
public:
  static void Register(engine::Registry& types);

  void OnPointerClick(const engine::PointerEvent& pointer) override;
};
