#pragma once

#include <functional>

#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace Pellum {

/// The permission to track, which this platform does not have: a request is noted and never answered.
struct AppTrackingTransparency {
  enum class Status { None = -1, NotDetermined, Restricted, Denied, Authorized };

  static constexpr char RequiredVersion[] = "14.0";

  static Status CurrentStatus() { return Status::None; }
  static void Request(const std::function<void(Status)>& /*callback*/) {
    platform::Current().preferences->SetInt("AppTrackingTransparency_Requested", 1);
  }
};

}  // namespace Pellum
