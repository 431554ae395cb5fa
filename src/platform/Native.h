#pragma once

#include <filesystem>

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace platform {

/// The player's machine.
class Native final : public Platform {
public:
  /// Throws when the data folder cannot be written to, or another copy of the game has it.
  Native(const std::filesystem::path& folder, Settings playerSettings);

private:
  FolderLock lock;
};

}  // namespace platform
