/*
 * Takes the attribution SDK's callbacks, logs them and passes conversion data on. Only a
 * successful conversion changes the stored attribution and raises the event; the other three
 * callbacks just log.
 */
#include "publisher_sdk/identity/AppsflyerListener.h"

#include "engine/reflection/Registry.h"
#include "publisher_sdk/Logger.h"

namespace Tessaly::Sdk {
namespace {

void LogToBoth(const std::string& callback, const std::string& text) {
  standins::AttributionSdk::Log("[TessalySDK] " + callback, text);
  Logger::LogVerbose(callback + ' ' + text);
}

}  // namespace

void AppsflyerListener::Register(engine::Registry& types) {
  types.Class<AppsflyerListener, Component>("Tessaly.Sdk.AppsflyerListener");
}

void AppsflyerListener::OnConversionDataSuccess(const std::string& json) {
  Logger::LogVerbose("onConversionDataSuccess " + json);
  // Text that is not JSON gives null, and then As finds no map, so the attribution keeps its
  // earlier values.
  const JsonValue data = JsonValue::TryParse(json);
  if (const auto* map = data.As<JsonValue::Map>()) attribution.Merge(*map);
  // Raised even when nothing was merged, so handlers must cope with missing or unchanged values.
  OnConversionDataReceived.Raise(attribution);
}

void AppsflyerListener::OnConversionDataFail(const std::string& error) {
  LogToBoth("onConversionDataFail", error);
}

void AppsflyerListener::OnAppOpenAttribution(const std::string& json) {
  LogToBoth("onAppOpenAttribution", json);
}

void AppsflyerListener::OnAppOpenAttributionFailure(const std::string& error) {
  LogToBoth("onAppOpenAttributionFailure", error);
}

}  // namespace Tessaly::Sdk
