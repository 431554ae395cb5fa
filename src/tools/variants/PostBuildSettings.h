#pragma once

#include <string>
#include <vector>

#include "tools/variants/BuildConfiguration.h"

namespace Pellum {

struct SettingsAndroid {
  bool replaceEngineClasses = true;
};

struct SettingsIOS {
  std::string name;
  std::string projectPath = "iOS";
  std::string plistOverridesPath = "assets/PostBuild/Info-overrides.plist";
  bool bitcode = false;
  bool objcException = true;
};

/// What is done to an exported phone project after the build.
class PostBuildSettings : public tools::SingleAsset<PostBuildSettings> {
public:
  static void Register(engine::Registry& types);

  static std::filesystem::path ProjectPath() { return tools::BuildToolUtils::ProjectPath(); }

  /// None for an index outside the list.
  const SettingsIOS* operator[](int index) const;
  const SettingsIOS* Selected() const { return (*this)[selected]; }
  std::vector<std::string> SettingNames() const;
  void Select(int index);

  /// Moves the engine's class library into the plugin's module, which is compiled against it.
  void DoPostBuildAndroid(const std::filesystem::path& pathToBuiltProject) const;

  std::vector<SettingsIOS> IOSSettings;
  int selected = 0;
  SettingsAndroid androidSettings;
};

}  // namespace Pellum
