#include "publisher_sdk/config/ConfigLoader.h"

#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "publisher_sdk/Logger.h"
#include "publisher_sdk/TessalySdkRoot.h"
#include "publisher_sdk/config/ConfigHashConverter.h"
#include "publisher_sdk/config/ConfigRequests.h"

namespace Tessaly::Sdk {
namespace {

std::filesystem::path SavedCopyPath() { return platform::Current().dataFolder / "config_save.txt"; }

OptionalText ReadSavedCopy() {
  try {
    return platform::Current().files->Read(SavedCopyPath());
  } catch (const platform::FileError& error) {
    Logger::LogError(error.what());
    return std::nullopt;
  }
}

}  // namespace

ConfigLoader::ConfigLoader(TessalySdkRoot& root, int timeout, int reconnectTries)
    : root(root),
      webHelper(Token(root.AppKnowledge().ApplicationSecret()), endpoints.empty() ? "" : endpoints.front(),
                timeout),
      reconnectTries(reconnectTries),
      savedCopy(ReadSavedCopy()) {
  if (!endpoints.empty()) routines.Start(RequestLayer());
}

engine::Routine ConfigLoader::RequestConfig() {
  if (!co_await TryEndpoints()) FallBack();
  finished = true;
  Logger::LogVerbose("Config request finished, result: " + config.value_or(""));
}

void ConfigLoader::SaveLoadedConfig(const std::string& text) {
  platform::Current().files->Replace(SavedCopyPath(), text);
}

engine::Routine ConfigLoader::RequestLayer() {
  const WebHelper primary = webHelper;
  const OptionalText answer = co_await ConfigInfoRequest(primary, root.AppKnowledge()).ExecuteAsync();
  if (IsNullOrEmpty(answer)) co_return;
  Logger::LogVerbose("Config Info Request response: " + *answer);
  layer = answer == "device" ? Sdk::AttributionLoadType::Device : Sdk::AttributionLoadType::Attribution;
}

engine::Task<bool> ConfigLoader::TryEndpoints() {
  for (const std::string& endpoint : endpoints) {
    webHelper.SetUri(endpoint);
    for (int attempt = 0; attempt <= reconnectTries; ++attempt) {
      if (co_await TryDownload()) co_return true;
    }
  }
  co_return false;
}

engine::Task<bool> ConfigLoader::TryDownload() {
  const ConfigRequest request(webHelper, root.AppKnowledge().NodeId.value_or(""),
                              savedCopy ? ConfigHashConverter::ConvertToMD5(*savedCopy) : OptionalText());
  const auto response = co_await request.ExecuteAsync(root.EventFactory().GetConfigEvent(root.Info()));
  if (!response.Success) co_return false;

  if (response.Config.find("reuse_current_config") == std::string::npos) {
    Logger::LogVerbose("Used downloaded config");
    Use(response.Config, ConfigLoadType::Downloaded);
  } else if (savedCopy) {
    Logger::LogVerbose("Reused downloaded config");
    Use(savedCopy, ConfigLoadType::Reuse);
  } else {
    Logger::LogError("There is no saved config to reuse");
    co_return false;
  }
  Logger::LogVerbose("Config loaded");
  SaveLoadedConfig(*config);
  co_return true;
}

void ConfigLoader::FallBack() {
  if (savedCopy && fallbacks.useLastSavedConfig) {
    Use(savedCopy, ConfigLoadType::Saved);
    Logger::LogVerbose("Config last saved config");
  } else if (fallbacks.useDefaultConfig) {
    Use(fallbacks.defaultConfig, ConfigLoadType::Default);
    root.AppKnowledge().IsDefaultConfig = true;
    Logger::LogVerbose("Config default config");
  } else {
    root.AppKnowledge().ConfigLoadType = ConfigLoadType::None;
    root.OnConfigFailedToLoad.Raise();
    Logger::LogWarning("Config failed to load");
  }
}

void ConfigLoader::Use(const OptionalText& text, ConfigLoadType loadType) {
  root.AppKnowledge().ConfigLoadType = loadType;
  root.AppKnowledge().IsDefaultConfig = false;
  config = text;
  loaded = true;
  Logger::LogVerbose("Config loaded: True");
  root.OnConfigLoaded.Raise(config, loadType);
}

}  // namespace Tessaly::Sdk
