/*
 * Sets up a platform with predictable parts over a given folder, or over a temporary one that is
 * removed when this object goes.
 */
#include "platform/Headless.h"

#include "platform/AudioDevice.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"

namespace platform {

Headless::Headless(const std::filesystem::path& folder) {
  dataFolder = folder.empty() ? temporary.emplace().Path() : folder;
  files->CreateFolders(dataFolder);
  clock = std::make_unique<VirtualClock>();
  random = std::make_unique<Random>(1);
  desktop = std::make_unique<VirtualDesktop>();
  audio = std::make_unique<SilentAudio>();
  LoadPreferences();
}

}  // namespace platform
