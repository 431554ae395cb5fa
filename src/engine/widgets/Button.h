#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Callbacks.h"
#include "engine/widgets/Control.h"

namespace engine {

/// A plain button. The graphic beside it darkens while it is held.
class Button : public Control {
public:
  static void Register(Registry& types);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerClick(const PointerEvent&) override;

  Callbacks<> onClick;

private:
  void OnDisable() override { Release(); }
  void Release();

  std::optional<Color> restingColor;
};

}  // namespace engine
