#pragma once

#include <string>
#include <vector>

#include "tools/variants/BuildConditions.h"

namespace tools {

enum class BuildPlatform { Android, IOS };

/// An asset of which there is one, set by the tool that loads it.
template <class T>
class SingleAsset : public engine::Asset {
public:
  static T* Instance() { return instance.Get(); }
  static void SetInstance(T* value) { instance = value; }

private:
  static inline engine::Handle<T> instance;
};

/// Marks the conditions that are written inside a BuildVariant rather than as assets.
struct IBuildCondition {};

struct FolderBuildCondition : IBuildCondition, IncludedPath {};

struct FileBuildCondition : IBuildCondition, IncludedPath {};

struct BuildFlagBuildCondition : IBuildCondition {
  const std::string& Name() const { return flag; }

  bool include = false;
  std::string flag;
};

struct GameAnalyticBuildCondition : IBuildCondition {
  bool enabled = false;
  std::string key;
  std::string secret;  ///< Empty in whatever is committed.
};

struct ScriptableBuildCondition : IBuildCondition {};

struct BuildVariant {
  std::string name;
  GameAnalyticBuildCondition gameAnalytics;
  std::vector<FolderBuildCondition> directories;
  std::vector<FileBuildCondition> files;
  std::vector<BuildFlagBuildCondition> flags;
};

/// The variants of the build, each described in full.
class BuildConfiguration : public SingleAsset<BuildConfiguration> {
public:
  struct BuildFlag {
    bool enable = false;
    std::string name;
  };

  static void Register(engine::Registry& types);

  static BuildPlatform Platform() { return BuildPlatform::Android; }
  const std::vector<BuildVariant>& CurrentPlatformVariants() const { return variantsAndroid; }

  std::vector<BuildVariant> variantsIOS;
  std::vector<BuildVariant> variantsAndroid;
};

}  // namespace tools

namespace Pellum {

/// The variants of the build, as groups of conditions that inherit from one another.
class BuildSettings : public tools::SingleAsset<BuildSettings> {
public:
  using GroupList = std::vector<engine::Handle<tools::BuildConditionGroup>>;

  static void Register(engine::Registry& types);

  static tools::BuildPlatform Platform() { return tools::BuildPlatform::Android; }
  const GroupList& BaseGroups() const { return bases; }
  const GroupList& Groups() const { return setting_android; }

private:
  GroupList bases;
  GroupList setting_ios;
  GroupList setting_android;
};

}  // namespace Pellum
