/*
 * Builds careful file updates out of a few virtual operations, and implements those operations on
 * POSIX calls. WriteChecked, Replace and KeepAside go only through the virtual ones, so they keep
 * their order of steps over any implementation. On disk, both ways of writing share one loop, and
 * failures leave as a FileError that names the path and the system's reason.
 */
#include "platform/FileSystem.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Descriptor.h"

namespace platform {
namespace {

// The default argument reads errno at the call, before the formatting here can change it. Callers
// that hold a std::error_code pass its value instead.
[[noreturn]] void Fail(std::string_view action, const FileSystem::Path& path, int error = errno) {
  throw FileError(
      fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

// A bare name such as "save" has an empty parent path, which could not be opened for syncing, so
// it becomes ".".
FileSystem::Path FolderOf(const FileSystem::Path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

// `mode` is O_TRUNC or O_APPEND. The file is opened even for no bytes, so an empty write still
// creates or empties it. The permissions apply only to a file that this call creates.
void WriteAll(const FileSystem::Path& file, int mode, std::string_view bytes) {
  const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | mode | O_CLOEXEC, 0600));
  if (!out) Fail("write", file);
  while (!bytes.empty()) {
    // write may take only part: if it takes 4 of 10 bytes, the next turn offers the other 6. An
    // interrupted call took none and is simply repeated.
    const ssize_t count = write(*out, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", file);
    if (count > 0) bytes.remove_prefix(count);
  }
}

}  // namespace

void FileSystem::WriteChecked(const Path& file, std::string_view bytes) {
  Write(file, bytes);
  if (Read(file) != bytes) throw FileError(file.string() + " does not hold what was written to it");
  Sync(file);
}

void FileSystem::Append(const Path& file, std::string_view bytes) {
  Write(file, Read(file).value_or("").append(bytes));
}

void FileSystem::Replace(const Path& file, std::string_view bytes) {
  const Path temporary = file.string() + "-tmp";
  // The order matters: the new bytes are synced before the rename, so the name never leads to
  // half-written data, and the folder is synced after it, so that the new name lasts. A failure
  // before the rename leaves the old file untouched.
  WriteChecked(temporary, bytes);
  Rename(temporary, file);
  Sync(FolderOf(file));
}

FileSystem::Path FileSystem::KeepAside(const Path& file) {
  Path aside = file.string() + "-damaged";
  // Rename would replace a file of that name, so earlier damaged copies are stepped over: with
  // "save-damaged" taken, "save" goes to "save-damaged-2".
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}-damaged-{}", file.string(), number);
  Rename(file, aside);
  Sync(FolderOf(file));
  return aside;
}

bool DiskFileSystem::Exists(const Path& path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (error) Fail("look for", path, error.value());
  return exists;
}

std::optional<std::string> DiskFileSystem::Read(const Path& file) {
  const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in && errno == ENOENT) return std::nullopt;
  if (!in) Fail("read", file);
  std::string bytes;
  // The size only saves reallocations; the loop reads until the end, whatever the file's size was.
  if (struct stat status{}; fstat(*in, &status) == 0) bytes.reserve(status.st_size);
  std::array<char, 16384> block{};
  while (const ssize_t count = read(*in, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) Fail("read", file);
    if (count > 0) bytes.append(block.data(), count);
  }
  return bytes;
}

void DiskFileSystem::Write(const Path& file, std::string_view bytes) { WriteAll(file, O_TRUNC, bytes); }

void DiskFileSystem::Append(const Path& file, std::string_view bytes) { WriteAll(file, O_APPEND, bytes); }

void DiskFileSystem::Sync(const Path& path) {
  // A read-only descriptor is enough for fsync, and is the only kind that a folder can be opened
  // with.
  const Descriptor opened(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // EINVAL is a file system that has no way to sync this, as some say of folders.
  if (!opened || (fsync(*opened) != 0 && errno != EINVAL)) Fail("sync", path);
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void DiskFileSystem::Remove(const Path& file) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) Fail("remove", file);
}

void DiskFileSystem::CreateFolders(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail("create the folder", folder, error.value());
}

}  // namespace platform
