#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Files, as the few operations that a power cut can fall between. Each throws `FileError` when it fails.
class FileSystem {
public:
  using Path = std::filesystem::path;

  virtual ~FileSystem() = default;

  virtual bool Exists(const Path& path) = 0;
  /// Nothing when there is no such file; a file that is there but cannot be read throws.
  virtual std::optional<std::string> Read(const Path& file) = 0;
  /// Creates or overwrites. The bytes are not safe until the file is synced.
  virtual void Write(const Path& file, std::string_view bytes) = 0;
  /// Adds the bytes at the file's end, creating it when there is none. As safe as `Write`; a failure may
  /// leave part of them. This one reads and rewrites the file: a disk should do better.
  virtual void Append(const Path& file, std::string_view bytes);
  /// Makes a file's bytes, or a folder's list of names, survive a power cut.
  virtual void Sync(const Path& path) = 0;
  /// Atomic; replaces `to`.
  virtual void Rename(const Path& from, const Path& to) = 0;
  /// Does nothing when there is no such file.
  virtual void Remove(const Path& file) = 0;
  virtual void CreateFolders(const Path& folder) = 0;

  /// Writes, reads back, compares and syncs.
  void WriteChecked(const Path& file, std::string_view bytes);

  /// Whatever happens meanwhile, the file holds either all it held before or all of `bytes`. Goes through a
  /// temporary named after the file with "-tmp".
  void Replace(const Path& file, std::string_view bytes);

  /// Moves a damaged file to a free name beside it ("-damaged", "-damaged-2" ...), and returns that.
  Path KeepAside(const Path& file);
};

/// The real disk. The files it creates are private to the user.
class DiskFileSystem final : public FileSystem {
public:
  bool Exists(const Path& path) override;
  std::optional<std::string> Read(const Path& file) override;
  void Write(const Path& file, std::string_view bytes) override;
  /// One write(2) at the end of the file: a killed process leaves all of the bytes with the system.
  void Append(const Path& file, std::string_view bytes) override;
  void Sync(const Path& path) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void CreateFolders(const Path& folder) override;
};

}  // namespace platform
