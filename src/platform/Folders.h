#pragma once

#include <filesystem>

#include "platform/Descriptor.h"

namespace platform {

/// The game's folders below the user's XDG base directories. They may not exist yet.
std::filesystem::path UserDataFolder();
std::filesystem::path UserStateFolder();
std::filesystem::path UserConfigFolder();

std::filesystem::path ExecutablePath();

/// Keeps other copies of the game out of a data folder, which it creates, until it or its process ends.
class FolderLock {
public:
  /// Throws when the folder cannot be written to or is in use.
  explicit FolderLock(const std::filesystem::path& folder);

private:
  Descriptor descriptor;
};

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

private:
  std::filesystem::path path;
};

}  // namespace platform
