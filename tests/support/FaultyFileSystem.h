#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace support {

/// A disk in memory that breaks on request. To try every moment, count n up from 0 until `Struck` is false.
class FaultyFileSystem final : public platform::FileSystem {
public:
  /// Whether names that were changed, but whose folder was not yet synced, reach the disk. Either can happen.
  enum class Names { Lost, Kept };

  /// After `operations` more have succeeded, one fails. A failing write leaves half of its bytes.
  void FailAfter(int operations);
  /// After `operations` more have succeeded, all fail until `Reboot`.
  void CutPowerAfter(int operations);
  /// The power goes as `file` is about to be removed, and stays off until `Reboot`.
  void CutPowerAtRemoving(const Path& file) { powerCutAt = file; }
  /// The next removal, or the next read, of `file` fails.
  void FailRemoving(const Path& file) { failRemoving = file; }
  void FailReading(const Path& file) { failReading = file; }
  /// Whether the fault that was asked for has happened.
  bool Struck() const { return struck; }
  /// Comes back from a power cut, healthy: bytes that were not synced are gone.
  void Reboot(Names unsynced = Names::Lost);

  /// Puts a file safely on the disk; does not count as an operation.
  void Plant(const Path& file, std::string bytes);
  /// Every file and its bytes; does not count as an operation.
  std::map<Path, std::string> Contents() const;

  bool Exists(const Path& path) override;
  std::optional<std::string> Read(const Path& file) override;
  void Write(const Path& file, std::string_view bytes) override;
  /// A failing append leaves half of its bytes.
  void Append(const Path& file, std::string_view bytes) override;
  void Sync(const Path& path) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void CreateFolders(const Path& folder) override;

private:
  struct File {
    std::string bytes;
    std::string syncedBytes;
  };

  void Operate();

  std::map<Path, std::shared_ptr<File>> names;
  std::map<Path, std::shared_ptr<File>> syncedNames;
  std::optional<int> countdown;
  bool lasting = false;
  bool struck = false;
  std::optional<Path> powerCutAt;
  std::optional<Path> failRemoving;
  std::optional<Path> failReading;
};

}  // namespace support
