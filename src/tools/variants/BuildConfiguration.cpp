/*
 * Describes two ways of storing build variants to the reflection registry. BuildConfiguration
 * holds its variants and their conditions by value, while BuildSettings refers to groups of
 * condition assets.
 */
#include "tools/variants/BuildConfiguration.h"

#include "engine/reflection/Registry.h"

void tools::BuildConfiguration::Register(engine::Registry& types) {
  // The parts of a variant are registered without a base, as they live inside a BuildVariant and
  // are not assets. They come before BuildVariant, and that before BuildConfiguration, so each
  // type follows those it contains.
  types.Class<FolderBuildCondition>("FolderBuildCondition")
      .Field("path", &IncludedPath::path)
      .Field("include", &IncludedPath::include);
  types.Class<FileBuildCondition>("FileBuildCondition")
      .Field("path", &IncludedPath::path)
      .Field("include", &IncludedPath::include);
  types.Class<BuildFlagBuildCondition>("BuildFlagBuildCondition")
      .Field("include", &BuildFlagBuildCondition::include)
      .Field("flag", &BuildFlagBuildCondition::flag);
  types.Class<GameAnalyticBuildCondition>("GameAnalyticBuildCondition")
      .Field("enabled", &GameAnalyticBuildCondition::enabled)
      .Field("key", &GameAnalyticBuildCondition::key)
      .Field("secret", &GameAnalyticBuildCondition::secret);
  types.Class<BuildVariant>("BuildVariant")
      .Field("name", &BuildVariant::name)
      .Field("gameAnalytics", &BuildVariant::gameAnalytics)
      .Field("directories", &BuildVariant::directories)
      .Field("files", &BuildVariant::files)
      .Field("flags", &BuildVariant::flags);
  types.Class<BuildConfiguration, engine::Asset>("BuildConfiguration")
      .Field("variantsIOS", &BuildConfiguration::variantsIOS)
      .Field("variantsAndroid", &BuildConfiguration::variantsAndroid);
}

void Pellum::BuildSettings::Register(engine::Registry& types) {
  // The registered name includes the namespace, joined by a dot. The lists are private, and are
  // reachable here because Register is a member.
  types.Class<BuildSettings, engine::Asset>("Pellum.BuildSettings")
      .Field("bases", &BuildSettings::bases)
      .Field("setting_ios", &BuildSettings::setting_ios)
      .Field("setting_android", &BuildSettings::setting_android);
}
