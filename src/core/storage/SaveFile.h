#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The bytes of one save on the disk. Whenever the power fails, the next load finds the old save or the new.
///
/// While it is being written, "-bak" holds the old save and "-tmp" the new. A file that cannot be read is
/// never overwritten: it is kept as "-bad", "-bad-2" and so on.
class SaveFile {
public:
  using Path = std::filesystem::path;

  explicit SaveFile(Path path) : path(std::move(path)) {}

  /// For as long as it lives, a storage writes its file only when the content has changed.
  class ChangesOnly {
  public:
    ChangesOnly() { ++changesOnly; }
    ~ChangesOnly() { --changesOnly; }
    ChangesOnly(const ChangesOnly&) = delete;
    ChangesOnly& operator=(const ChangesOnly&) = delete;
  };
  static bool SavingChangesOnly() { return changesOnly > 0; }

  static Path BackupPath(Path path) { return path += "-bak"; }
  const Path& Location() const { return path; }

  /// True also when an interrupted save left only the backup.
  bool Exists() const;
  /// Offers the save, and failing that its backup, to `read`, which throws to refuse it. Never throws itself.
  void Load(std::string_view typeName, const std::function<void(std::string_view bytes)>& read);
  /// Logs a failure and throws it on.
  void Save(const std::function<std::string()>& write);

private:
  void SetUnreadableAside();

  static inline int changesOnly = 0;

  Path path;
  std::vector<Path> unreadable;  ///< Still to be moved out of the next save's way.
};
