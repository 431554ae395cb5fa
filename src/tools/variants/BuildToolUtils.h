#pragma once

#include <filesystem>

namespace tools {

/// Leaves files and folders out of a build by giving their names a trailing "~". Paths may be relative to
/// the project folder; one that is empty or leads out of it is refused with an error in the log.
class BuildToolUtils {
public:
  using Path = std::filesystem::path;

  /// The folder of assets. Tools are run from the one above it.
  static inline Path dataPath = "assets";

  static Path ProjectPath() { return weakly_canonical(absolute(dataPath)).parent_path(); }
  static Path FullPath(const Path& path) { return ProjectPath() / path; }
  static bool FolderExists(const Path& path) { return is_directory(FullPath(path)); }
  static bool FileExists(const Path& path) { return is_regular_file(FullPath(path)); }

  /// When it is there under both names, the unwanted one is deleted.
  static void EnsureFolder(const Path& path, bool include) { Ensure(path, include, FolderExists); }
  static void EnsureFile(const Path& path, bool include) { Ensure(path, include, FileExists); }
  static void RenameDir(const Path& from, const Path& to);

private:
  static void Ensure(const Path& path, bool include, bool (*exists)(const Path&));
  static bool MayChange(const Path& path);
};

}  // namespace tools
