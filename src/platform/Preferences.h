#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

class FileSystem;

/// Small values by key, kept between launches. A key holds one value; asked for as another kind, it gives
/// the fallback. Strings may hold any bytes. Changes reach the disk on `Save`, which pausing also calls.
class Preferences {
public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// A damaged file is kept aside and the store starts empty. One that cannot be read throws `FileError`.
  Preferences(FileSystem& files, std::filesystem::path file);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool Has(std::string_view key) const { return values.contains(key); }
  void Delete(std::string_view key);
  void DeleteAll();

  /// Writes only when something changed. A failure is logged, and the next call tries again.
  bool Save();
  /// Runs before a `Save` that has something to write, so that the game can write its other files with it.
  /// A `Save` that it makes itself writes at once.
  void SetBeforeSave(std::function<void()> hook) { beforeSave = std::move(hook); }

private:
  void Set(std::string_view key, Value value);

  FileSystem& files;
  std::filesystem::path file;
  Values values;
  bool changed = false;
  std::function<void()> beforeSave;
  bool savingAlong = false;  ///< Inside `beforeSave`.
};

}  // namespace platform
