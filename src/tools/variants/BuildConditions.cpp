/*
 * Describes the build conditions to the reflection registry and lists the kinds to choose from.
 * The two lists are kept by hand and cover the same ten kinds, so a new kind needs an entry in
 * both RegisterBuildConditions and Registries.
 */
#include "tools/variants/BuildConditions.h"

#include "engine/reflection/Registry.h"

namespace tools {
namespace {

// Registers a condition under the common base and returns the registration, so that the caller can
// chain its fields.
template <class Condition>
auto Kind(engine::Registry& types, const char* name) {
  return types.Class<Condition, AbstractBuildCondition>(name);
}

}  // namespace

void RegisterBuildConditions(engine::Registry& types) {
  types.Enum<platform::log::Level>("LogLevel", {"Info", "Warning", "Error", "Uncaught"});
  // The names stand in the order of the enumerators.
  types.Enum<BuildConditionStackTraceLog::StackTrace>("StackTrace", {"None", "GameOnly", "Full"});
  // The base comes before the kinds that name it as theirs.
  types.Class<AbstractBuildCondition, engine::Asset>("AbstractBuildCondition");

  Kind<BuildConditionAppID>(types, "BuildConditionAppID").Field("id", &BuildConditionAppID::id);
  Kind<BuildConditionBuildFlag>(types, "BuildConditionBuildFlag")
      .Field("include", &BuildConditionBuildFlag::include)
      .Field("flag", &BuildConditionBuildFlag::flag);
  // The fields are members of IncludedPath, the second base of this struct, which is not
  // registered as a type of its own.
  Kind<BuildConditionDirectory>(types, "BuildConditionDirectory")
      .Field("path", &IncludedPath::path)
      .Field("include", &IncludedPath::include);
  Kind<BuildConditionFile>(types, "BuildConditionFile")
      .Field("path", &IncludedPath::path)
      .Field("include", &IncludedPath::include);
  Kind<BuildConditionGameAnalytics>(types, "BuildConditionGameAnalytics")
      .Field("key", &BuildConditionGameAnalytics::key)
      .Field("secret", &BuildConditionGameAnalytics::secret);
  Kind<BuildConditionGameIcon>(types, "BuildConditionGameIcon").Field("icon", &BuildConditionGameIcon::icon);
  Kind<BuildConditionLunaConsole>(types, "BuildConditionLunaConsole")
      .Field("enabled", &BuildConditionLunaConsole::enabled);
  Kind<BuildConditionPostprocess>(types, "BuildConditionPostprocess")
      .Field("selectedSettings", &BuildConditionPostprocess::selectedSettings);
  Kind<BuildConditionSplash>(types, "BuildConditionSplash").Field("show", &BuildConditionSplash::show);
  Kind<BuildConditionStackTraceLog>(types, "BuildConditionStackTraceLog")
      .Field("type", &BuildConditionStackTraceLog::type)
      .Field("stackTrace", &BuildConditionStackTraceLog::stackTrace);

  // A group is an asset but not a condition, so it does not go through Kind. Groups build on each
  // other through `parent` and cannot be put in `conditions`.
  types.Class<BuildConditionGroup, engine::Asset>("BuildConditionGroup")
      .Field("parent", &BuildConditionGroup::parent)
      .Field("conditions", &BuildConditionGroup::conditions);
}

const std::vector<std::pair<std::string, const engine::Type*>>& BuildConditionFactory::Registries() {
  using engine::TypeOf;
  // Built at the first call and shared by all later ones, so the types are not looked up during
  // static initialisation. The texts are labels, separate from the registered names: "Splash
  // Screen" stands for BuildConditionSplash.
  static const std::vector<std::pair<std::string, const engine::Type*>> kinds{
      {"Application ID", &TypeOf<BuildConditionAppID>()},
      {"Game Icon", &TypeOf<BuildConditionGameIcon>()},
      {"Build Flag", &TypeOf<BuildConditionBuildFlag>()},
      {"File", &TypeOf<BuildConditionFile>()},
      {"Director", &TypeOf<BuildConditionDirectory>()},
      {"GameAnalytics", &TypeOf<BuildConditionGameAnalytics>()},
      {"Stack Trace Log", &TypeOf<BuildConditionStackTraceLog>()},
      {"Post Process", &TypeOf<BuildConditionPostprocess>()},
      {"Splash Screen", &TypeOf<BuildConditionSplash>()},
      {"Lunar Console Tool", &TypeOf<BuildConditionLunaConsole>()}};
  return kinds;
}

}  // namespace tools
