#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"
#include "platform/Log.h"
#include "tools/variants/BuildToolUtils.h"

namespace engine {
class Type;
}

namespace tools {

void RegisterBuildConditions(engine::Registry& types);

/// One thing in which a variant of the build differs from the others.
struct AbstractBuildCondition : engine::Asset {};

/// A file or folder of the project that is built in or left out.
struct IncludedPath {
  std::filesystem::path FullPath() const { return BuildToolUtils::FullPath(path); }

  std::string path;
  bool include = false;
};

struct BuildConditionAppID : AbstractBuildCondition {
  std::string id;
};

struct BuildConditionBuildFlag : AbstractBuildCondition {
  bool include = false;
  std::string flag;
};

struct BuildConditionDirectory : AbstractBuildCondition, IncludedPath {};

struct BuildConditionFile : AbstractBuildCondition, IncludedPath {};

struct BuildConditionGameAnalytics : AbstractBuildCondition {
  std::string key;
  std::string secret;  ///< Empty in whatever is committed.
};

struct BuildConditionGameIcon : AbstractBuildCondition {
  engine::Handle<engine::Texture> icon;
};

/// The log console inside the game.
struct BuildConditionLunaConsole : AbstractBuildCondition {
  bool enabled = false;
};

struct BuildConditionPostprocess : AbstractBuildCondition {
  int selectedSettings = 0;  ///< An entry of PostBuildSettings.
};

struct BuildConditionSplash : AbstractBuildCondition {
  bool show = false;
};

struct BuildConditionStackTraceLog : AbstractBuildCondition {
  enum class StackTrace { None, GameOnly, Full };

  platform::log::Level type = platform::log::Level::Error;
  StackTrace stackTrace = StackTrace::None;
};

/// Conditions that apply together, on top of those of a parent.
struct BuildConditionGroup : engine::Asset {
  engine::Handle<BuildConditionGroup> parent;
  std::vector<engine::Handle<AbstractBuildCondition>> conditions;
};

/// The kinds of condition that a designer can choose from.
struct BuildConditionFactory {
  static constexpr std::string_view PATH = "BuildTool/Data";

  /// Each with its display name, in the order of the menu.
  static const std::vector<std::pair<std::string, const engine::Type*>>& Registries();
};

}  // namespace tools
