#pragma once

#include "core/launch/CallbackPopup.h"

/// Explains the system's request for the permission to track, on platforms that have one.
class AppTrackingPopup : public CallbackPopup {
public:
  static void Register(engine::Registry& types);

  void Ok();
};
