#pragma once

#include <functional>

#include "core/popups/AbstractPopupController.h"

/// The launch scene's layer of popups. The launch waits for their answers, so none of them may be closed
/// in any way that does not call back.
class GdprCanvas : public AbstractPopupController {
public:
  static void Register(engine::Registry& types);
  /// Throws outside the launch scene.
  static GdprCanvas& Instance();

  void ShowGdprPopup(std::function<void(bool)> callback);
  void ShowUpdatePopup(std::function<void()> callback);
};
