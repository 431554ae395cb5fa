#pragma once

#include <filesystem>
#include <optional>

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"
#include "platform/Platform.h"

namespace platform {

/// The platform of tests and replays: a virtual clock and desktop, chance seeded with 1, silence, and no
/// settings, hence no services. Files and the network are real.
class Headless : public Platform {
public:
  /// Without a folder, the data is temporary.
  explicit Headless(const std::filesystem::path& folder = {});

  VirtualClock& Time() { return dynamic_cast<VirtualClock&>(*clock); }
  VirtualDesktop& Surroundings() { return dynamic_cast<VirtualDesktop&>(*desktop); }

private:
  std::optional<TemporaryFolder> temporary;
};

}  // namespace platform
