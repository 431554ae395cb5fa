/*
 * Replaces a save by renaming, so that a complete copy stays on the disk at each step, and falls
 * back to the backup when loading. Loading lists the files whose reading threw in `unreadable`;
 * they are moved aside before a rename or a new save could overwrite them.
 */
#include "core/storage/SaveFile.h"

#include <exception>

#include "core/logging/Logger.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"

namespace {

constexpr std::string_view Tag = "DataStorage";

platform::FileSystem& Files() { return *platform::Current().files; }

/// What stands in the log where a stack trace would.
std::string_view Origin(const std::exception& error) {
  return dynamic_cast<const platform::FileError*>(&error) ? "(in the file system)" : "(in the serialiser)";
}

}  // namespace

bool SaveFile::Exists() const { return Files().Exists(path) || Files().Exists(BackupPath(path)); }

void SaveFile::Load(std::string_view typeName, const std::function<void(std::string_view)>& read) {
  const auto tryLoad = [&](const Path& file) {
    try {
      const auto bytes = Files().Read(file);
      if (bytes) read(*bytes);
      // A missing file also gives false, but is not listed as unreadable.
      return bytes.has_value();
    } catch (const std::exception& error) {
      Logger::Error(Tag, "Exception deserialize {0} as {1}: {2} {3}", file.string(), typeName, error.what(),
                    Origin(error));
      unreadable.push_back(file);
      return false;
    }
  };
  if (tryLoad(path)) return;

  const Path backup = BackupPath(path);
  const bool recovered = tryLoad(backup);
  if (recovered) Logger::Error(Tag, "Recover {0} from {1}", path.string(), backup.string());
  try {
    // This must come before the rename below, which would otherwise replace an unreadable main
    // file with the backup.
    SetUnreadableAside();
    if (recovered) Files().Rename(backup, path);
  } catch (const platform::FileError& error) {
    Logger::Error(Tag, "Cannot tidy up around {0}: {1}", path.string(), error.what());
  }
}

void SaveFile::Save(const std::function<std::string()>& write) {
  const Path backup = BackupPath(path);
  const Path temporary = Path(path) += "-tmp";
  try {
    SetUnreadableAside();
    // After a save that failed while writing, nothing stands at `path`; the rename is then skipped
    // and the backup remains the last good save.
    if (Files().Exists(path)) Files().Rename(path, backup);
    Files().WriteChecked(temporary, write());
    Files().Rename(temporary, path);
    Files().Sync(path.parent_path());
    // The backup goes last, once the new file is in place and its folder synced.
    Files().Remove(backup);
  } catch (const std::exception& error) {
    Logger::Error(Tag, "Saving {0} error {1} {2}", path.string(), error.what(), Origin(error));
    throw;
  }
}

void SaveFile::SetUnreadableAside() {
  // An entry is popped only after its rename, so one that fails is tried again by the next save.
  // If both files are unreadable, the backup goes first, to "-bad", and the main file to "-bad-2",
  // when those names are free.
  for (; !unreadable.empty(); unreadable.pop_back()) {
    if (!Files().Exists(unreadable.back())) continue;
    Path aside = Path(path) += "-bad";
    for (int n = 2; Files().Exists(aside); ++n) aside = Path(path) += "-bad-" + std::to_string(n);
    Files().Rename(unreadable.back(), aside);
  }
}
