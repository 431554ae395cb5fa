/*
 * Keeps files and folders in or out of a build by renaming them, with one worker, `Ensure`, for
 * both kinds. Paths go through `MayChange` before anything on disk is renamed or removed. Refused
 * and missing paths are logged and leave the disk as it was.
 */
#include "tools/variants/BuildToolUtils.h"

#include <string>

#include "core/logging/Logger.h"

namespace tools {

bool BuildToolUtils::MayChange(const Path& path) {
  // Links are followed, so that none can lead out of the project.
  const Path within = weakly_canonical(FullPath(path)).lexically_relative(ProjectPath());
  // The project folder itself comes out as "." and is refused too.
  if (!within.empty() && within != "." && *within.begin() != "..") return true;
  Logger::Error<BuildToolUtils>("\"{0}\" is not inside the project folder", path.string());
  return false;
}

void BuildToolUtils::Ensure(const Path& path, bool include, bool (*exists)(const Path&)) {
  const Path tidy = path.lexically_normal();
  // A trailing slash leaves no file name, so `Ads/` is cut to `Ads` and its hidden name becomes
  // `Ads~`, not `Ads/~`.
  const std::string shown = (tidy.has_filename() ? tidy : tidy.parent_path()).string(), hidden = shown + '~';
  if (!MayChange(shown) || !MayChange(hidden)) return;

  const std::string& wanted = include ? shown : hidden;
  const std::string& unwanted = include ? hidden : shown;
  if (exists(wanted) && exists(unwanted)) {
    Logger::Log<BuildToolUtils>("{0} and {1} both exist. Removing {2}", shown, hidden, unwanted);
    remove_all(FullPath(unwanted));
  } else if (exists(wanted)) {
    Logger::Log<BuildToolUtils>("{0} already in place!", wanted);
  } else if (exists(unwanted)) {
    Logger::Log<BuildToolUtils>("{0} => {1}", unwanted, wanted);
    rename(FullPath(unwanted), FullPath(wanted));
  } else {
    Logger::Error<BuildToolUtils>("Cannot find {0} nor {1}", shown, hidden);
  }
}

void BuildToolUtils::RenameDir(const Path& from, const Path& to) {
  if (!MayChange(from) || !MayChange(to)) return;
  // Unlike `Ensure`, this deletes neither folder when both exist; `to` on its own counts as done.
  if (FolderExists(to)) {
    if (FolderExists(from)) platform::log::Error("Both " + from.string() + ", " + to.string() + " exist");
  } else if (FolderExists(from)) {
    rename(FullPath(from), FullPath(to));
  } else {
    platform::log::Error(from.string() + " not found");
  }
}

}  // namespace tools
