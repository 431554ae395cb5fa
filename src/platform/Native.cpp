/*
 * Fills in the services that the base class leaves empty, once it holds the lock on the data
 * folder.
 */
#include "platform/Native.h"

#include <utility>

#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Random.h"

namespace platform {

Native::Native(const std::filesystem::path& folder, Settings playerSettings) : lock(folder) {
  dataFolder = std::filesystem::absolute(folder);
  *settings = std::move(playerSettings);
  // Must follow the assignment above, which overwrites this flag too.
  settings->AllowPublicDefaults();
  clock = std::make_unique<SystemClock>();
  random = std::make_unique<Random>(Random::FreshSeed());
  desktop = std::make_unique<SystemDesktop>();
  LoadPreferences();
  audio = AudioDevice::Open();
}

}  // namespace platform
