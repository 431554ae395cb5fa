#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The optional config.json: service addresses, keys and the mail relay. "mail.port" is the member `port`
/// of the object `mail`. A value of the wrong kind is logged and gives the fallback.
class Settings {
public:
  using Value = std::variant<bool, double, std::string>;

  /// Throws, naming the file and the place, unless it holds a JSON object.
  static Settings Load(const std::filesystem::path& file);

  std::string Text(std::string_view key, std::string_view fallback = "") const;
  double Number(std::string_view key, double fallback = 0) const;
  bool Flag(std::string_view key, bool fallback = false) const;

  /// Where a service is; empty means that it is absent. `publicDefault` holds only for players, so that
  /// tests and replays reach nothing that they did not name.
  std::string Address(std::string_view key, std::string_view publicDefault = "") const;
  void AllowPublicDefaults() { publicDefaults = true; }

  void Set(std::string key, Value value) { values[std::move(key)] = std::move(value); }

private:
  template <class T>
  T Get(std::string_view key, T fallback) const;

  std::map<std::string, Value, std::less<>> values;
  bool publicDefaults = false;
};

}  // namespace platform
