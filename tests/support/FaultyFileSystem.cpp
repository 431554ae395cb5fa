/*
 * Models a disk as two maps of names, the current one and the one that survives a power cut, which
 * share their File objects. Each File likewise holds current and synced bytes. Sync carries
 * changes to the surviving side and Reboot returns to it, while Operate counts down to the planned
 * fault and throws it.
 */
#include "support/FaultyFileSystem.h"

namespace support {

void FaultyFileSystem::FailAfter(int operations) {
  countdown = operations;
  lasting = struck = false;
}

void FaultyFileSystem::CutPowerAfter(int operations) {
  FailAfter(operations);
  lasting = true;
}

void FaultyFileSystem::Reboot(Names unsynced) {
  if (unsynced == Names::Kept) syncedNames = names;
  names = syncedNames;
  // A file whose name survived but whose bytes were never synced comes back empty.
  for (auto& [name, file] : names) file->bytes = file->syncedBytes;
  countdown.reset();
  lasting = false;
}

void FaultyFileSystem::Plant(const Path& file, std::string bytes) {
  names[file] = syncedNames[file] = std::make_shared<File>(File{bytes, bytes});
}

std::map<FaultyFileSystem::Path, std::string> FaultyFileSystem::Contents() const {
  std::map<Path, std::string> contents;
  for (const auto& [name, file] : names) contents[name] = file->bytes;
  return contents;
}

void FaultyFileSystem::Operate() {
  if (lasting && struck) throw platform::FileError("The power is off");
  // With a countdown of 2, two calls pass and the third throws. The countdown is then cleared, so
  // later calls succeed unless the fault is lasting.
  if (!countdown || (*countdown)-- > 0) return;
  countdown.reset();
  struck = true;
  throw platform::FileError("The disk failed");
}

bool FaultyFileSystem::Exists(const Path& path) {
  Operate();
  return names.contains(path);
}

std::optional<std::string> FaultyFileSystem::Read(const Path& file) {
  if (failReading == file) {
    failReading.reset();
    FailAfter(0);
  }
  Operate();
  if (!names.contains(file)) return std::nullopt;
  return names[file]->bytes;
}

void FaultyFileSystem::Write(const Path& file, std::string_view bytes) {
  // The entry is changed before the counted Operate below, so a disk without power must throw
  // here, before anything is touched.
  if (lasting && struck) Operate();
  auto& entry = names[file];
  if (!entry) entry = std::make_shared<File>();
  entry->syncedBytes.clear();  // Truncation may reach the disk at any moment.
  entry->bytes = bytes.substr(0, bytes.size() / 2);
  // A fault here leaves the first half: 5 bytes of 10.
  Operate();
  entry->bytes = bytes;
}

void FaultyFileSystem::Append(const Path& file, std::string_view bytes) {
  if (lasting && struck) Operate();
  auto& entry = names[file];
  if (!entry) entry = std::make_shared<File>();
  entry->bytes += bytes.substr(0, bytes.size() / 2);
  Operate();
  entry->bytes += bytes.substr(bytes.size() / 2);
}

void FaultyFileSystem::Sync(const Path& path) {
  Operate();
  if (auto file = names.find(path); file != names.end()) {
    file->second->syncedBytes = file->second->bytes;
    return;
  }
  // A path that names no file is taken as a folder. Its direct entries replace the synced ones, so
  // removals and renames become lasting, but the files' bytes are not synced.
  auto inFolder = [&](const auto& entry) { return entry.first.parent_path() == path; };
  std::erase_if(syncedNames, inFolder);
  for (const auto& entry : names) {
    if (inFolder(entry)) syncedNames.insert(entry);
  }
}

void FaultyFileSystem::Rename(const Path& from, const Path& to) {
  Operate();
  auto moved = names.extract(from);
  if (!moved) throw platform::FileError("No such file: " + from.string());
  // Only the current names change; until the folder is synced, a reboot with Names::Lost brings
  // back the old ones.
  names[to] = moved.mapped();
}

void FaultyFileSystem::Remove(const Path& file) {
  if (powerCutAt == file) {
    powerCutAt.reset();
    CutPowerAfter(0);
  }
  if (failRemoving == file) {
    failRemoving.reset();
    FailAfter(0);
  }
  // Throws before the name is erased, so a failed removal leaves the file in place.
  Operate();
  names.erase(file);
}

void FaultyFileSystem::CreateFolders(const Path&) { Operate(); }

}  // namespace support
