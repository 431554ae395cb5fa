/*
 * Makes the post-build settings known to the registry by name, keeps track of the selected iOS
 * entry, and carries out the Android step on the exported project. Lookup goes through the index
 * operator, which serves `Selected` and `Select` as their range check.
 */
#include "tools/variants/PostBuildSettings.h"

#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"

namespace Pellum {

void PostBuildSettings::Register(engine::Registry& types) {
  types.Class<SettingsAndroid>("Pellum.SettingsAndroid")
      .Field("replaceEngineClasses", &SettingsAndroid::replaceEngineClasses);
  types.Class<SettingsIOS>("Pellum.SettingsIOS")
      .Field("name", &SettingsIOS::name)
      .Field("projectPath", &SettingsIOS::projectPath)
      .Field("plistOverridesPath", &SettingsIOS::plistOverridesPath)
      .Field("bitcode", &SettingsIOS::bitcode)
      .Field("objcException", &SettingsIOS::objcException);
  types.Class<PostBuildSettings, engine::Asset>("Pellum.PostBuildSettings")
      .Field("IOSSettings", &PostBuildSettings::IOSSettings)
      .Field("selected", &PostBuildSettings::selected)
      .Field("androidSettings", &PostBuildSettings::androidSettings);
}

const SettingsIOS* PostBuildSettings::operator[](int index) const {
  // The comparison is signed, so -1 fails instead of turning into a huge unsigned index. With two
  // entries, 0 and 1 give an entry and 2 gives null. The pointer leads into the vector, so it must
  // not be kept across changes to `IOSSettings`.
  return index >= 0 && index < std::ssize(IOSSettings) ? &IOSSettings[index] : nullptr;
}

std::vector<std::string> PostBuildSettings::SettingNames() const {
  std::vector<std::string> names;
  names.reserve(IOSSettings.size());
  for (const SettingsIOS& settings : IOSSettings) names.push_back(settings.name);
  return names;
}

void PostBuildSettings::Select(int index) {
  // A rejected index leaves the earlier selection in place.
  if (!(*this)[index]) return Logger::Error<PostBuildSettings>("Invalid index {0}", index);
  selected = index;
}

void PostBuildSettings::DoPostBuildAndroid(const std::filesystem::path& pathToBuiltProject) const {
  Logger::Log<PostBuildSettings>("DoPostBuildAndroid {0}", pathToBuiltProject.string());
  if (!androidSettings.replaceEngineClasses) return;

  Logger::Log<PostBuildSettings>("Replacing the engine's class library");
  const std::filesystem::path module = pathToBuiltProject / "engineLibrary", jar = "libs/engine-classes.jar";
  const std::filesystem::path source = module / jar, target = module / "pellum.plugin" / jar;
  if (!exists(source)) return Logger::Error<PostBuildSettings>("{0} not exists", source.string());
  // `rename` creates no folders, so the target's has to be there first.
  create_directories(target.parent_path());
  rename(source, target);
}

}  // namespace Pellum
