#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Node.h"
#include "engine/reflection/Value.h"

namespace engine {

/// Loads assets on first use. An asset's name is its file's path without the ending, and any tail of
/// that will do when it is unique for the type: "coin" finds art/icons/coin.svg. An asset written
/// inside another is "City1/A1".
class Assets {
public:
  using Importer = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file)>;

  /// Makes the files below `folder` known. They hide earlier ones of the same path.
  static void AddFolder(const std::filesystem::path& folder);
  /// Makes a data file known that exists only in memory.
  static void AddText(const std::string& name, std::string yaml);
  /// Files with this ending (".svg") become assets of type T.
  template <class T>
  static void AddImporter(std::string ending, Importer importer) {
    AddImporter(std::move(ending), TypeOf<T>(), std::move(importer));
  }

  /// Throws AssetError when it is missing or faulty.
  template <class T>
  static T& Load(std::string_view name) {
    return static_cast<T&>(Load(name, TypeOf<T>()));
  }
  static Asset& Load(std::string_view name, const Type& type);
  /// None when it is missing; still throws when it is faulty.
  template <class T>
  static T* Find(std::string_view name) {
    return static_cast<T*>(Find(name, TypeOf<T>()));
  }
  static Asset* Find(std::string_view name, const Type& type);

  /// The full names of the files below a folder ("screens"; empty for all), sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view ending = ".yaml");
  /// A data file as written, for those who read it themselves.
  static Node Document(std::string_view name);
  /// The content of any file, by name and ending ("city.vert").
  static std::string Bytes(std::string_view fileName);

private:
  static Asset* FindInner(std::string_view name, const Type& type);
  static void AddImporter(std::string ending, const Type& type, Importer importer);
};

}  // namespace engine
