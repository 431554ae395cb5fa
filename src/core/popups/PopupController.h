#pragma once

#include "core/popups/AbstractPopupController.h"

/// A layer of popups with no rules of its own.
class PopupController : public AbstractPopupController {
public:
  static void Register(engine::Registry& types);
  /// The one in the scene, if any.
  static PopupController* Instance();
};
