/*
 * Adds a sound and click callbacks to the swelling button by overriding OnClicked.
 */
#pragma once

#include "engine/scene/Callbacks.h"
#include "ui/widgets/RippleBase.h"

/// The game's everyday button.
class RippleButton : public RippleBase {
public:
  static void Register(engine::Registry& types);

  engine::Callbacks<> onClick;

protected:
  void OnClicked() override;

  bool soundOn = true;
};
