/*
 * Finds the game's folders from the environment, and guards or creates folders for as long as an
 * object lives. The lock rests on an open descriptor and the temporary folder on its path, and
 * each is given up in destruction.
 */
#include "platform/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/FileSystem.h"

namespace platform {
namespace {

// With XDG_DATA_HOME as "/data" the data folder is "/data/harrowby"; with it unset, empty or
// relative, it is ".local/share/harrowby" below HOME, or below the working folder when HOME is
// unset too.
std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
  // The XDG rules say to ignore a relative path.
  if (const char* base = std::getenv(variable); base && base[0] == '/') {
    return std::filesystem::path(base) / "harrowby";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / belowHome / "harrowby";
}

}  // namespace

std::filesystem::path UserDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path UserStateFolder() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

std::filesystem::path UserConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path ExecutablePath() { return std::filesystem::read_symlink("/proc/self/exe"); }

FolderLock::FolderLock(const std::filesystem::path& folder) {
  DiskFileSystem().CreateFolders(folder);
  if (access(folder.c_str(), W_OK) == 0) {
    // The lock belongs to the open file, not to its presence on disk, so a "lock" left behind by a
    // killed process blocks nobody. O_CLOEXEC keeps programs started by the game from holding it
    // on.
    descriptor = Descriptor(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  }
  if (!descriptor) {
    throw std::system_error(errno, std::generic_category(),
                            "Cannot write to the data folder " + folder.string());
  }
  if (flock(*descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FileError("Another copy of the game is using " + folder.string());
  }
}

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "harrowby-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so `name` is the real path only afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so whatever cannot be removed is left.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace platform
