/*
 * Receives the attribution SDK's callbacks on conversion data and app-open attribution, and logs
 * the text of each without parsing or keeping it. AppsflyerAnalytics creates the component and
 * hands it to the SDK.
 */
#pragma once

#include "core/logging/Logger.h"
#include "engine/scene/Component.h"
#include "standins/analytics/AttributionSdk.h"

/// Writes down what the attribution SDK says about this install.
class AppsflyerListener : public engine::Component, public standins::IConversionDataReceiver {
  using Text = const std::string&;

  // The callbacks are private here, so they are reached through the receiver interface.
  void OnConversionDataSuccess(Text json) override { Log("onConversionDataSuccess: {0}", json); }
  void OnConversionDataFail(Text error) override { Log("onConversionDataFail: {0}", error); }
  void OnAppOpenAttribution(Text json) override { Log("onAppOpenAttribution: {0}", json); }
  void OnAppOpenAttributionFailure(Text error) override { Log("onAppOpenAttributionFailure: {0}", error); }

  static void Log(std::string_view format, Text text) { Logger::Log<AppsflyerListener>(format, text); }
};
