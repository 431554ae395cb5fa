/*
 * Declares back-ends of two kinds. Those built on SilentAnalytics report ready and complete at
 * once by default and discard events, with some methods writing to the log instead.
 * TessalyAnalytics stands apart and passes events to an SDK root that it owns. Subclasses differ
 * from the silent base mainly in their name and in the few reports they override.
 */
#pragma once

#include <memory>

#include "analytics/backends/AbstractAnalytics.h"
#include "core/logging/Logger.h"
#include "publisher_sdk/events/EventEnums.h"

namespace Tessaly::Sdk {
// A forward declaration is enough for the pointer member and keeps the SDK's header out of this
// one.
class TessalySdkRoot;
}

/// Back-ends that the hub does not register, so that no report reaches them.
namespace Pellum {

/// Starts at once, and sends nothing.
class SilentAnalytics : public AbstractAnalytics {
public:
  bool Ready() const override { return true; }
  void Initialize(OnComplete onComplete) override { onComplete(*this); }
  void LogEvent(Text /*name*/, std::optional<float> /*value*/, const EventParameters& /*params*/) override {}

protected:
  // The tag comes from the virtual Name, so each subclass logs under its own name.
  void Log(std::string_view format, const auto&... args) const { Logger::Log(Name(), format, args...); }
};

class AdjustAnalytics : public SilentAnalytics {
public:
  std::string Name() const override { return "AdjustAnalytics"; }
  // Logs an error first, then completes like the inherited version.
  void Initialize(OnComplete onComplete) override;
  void OnDeferredDeeplink(Text info) const { Log("OnDeferredDeeplink: {0}", info); }

  std::string Token;
};

class DevToDevAnalytics : public SilentAnalytics {
public:
  std::string Name() const override { return "DevToDevAnalytics"; }
  // Renames the report's fields to this service's keys before passing it to LogEvent.
  void LogEarnCurrency(const CurrencyReport& report) override;
  void Tutorial(int step) const { Log("Tutorial {0}", step); }

  std::string AppId;
  std::string AppSecret;
  bool DebugMode = false;
};

class TenjinAnalytics : public SilentAnalytics {
public:
  std::string Name() const override { return "TenjinAnalytics"; }

  std::string TenjinApiKey;
};

class TzAnalytics : public SilentAnalytics {
public:
  std::string Name() const override { return "TzAnalytics"; }
  void StartLevel(Text level) const { Log("StartLevel({0})", level); }
  void FinishLevel(Text level) const { Log("FinishLevel({0})", level); }
  void FailLevel(Text /*level*/) const {}
};

/// Never finishes starting.
class OVAnalytics : public TzAnalytics {
public:
  bool Ready() const override { return false; }
  std::string Name() const override { return "OVAnalytics"; }
  void Initialize(OnComplete /*onComplete*/) override {}
  // Replaces the silent version with a log line; the value and parameters are left out of it.
  void LogEvent(Text name, std::optional<float> /*value*/, const EventParameters& /*params*/) override {
    Log("LogEvent({0})", name);
  }
  void LogLabel(Text name, Text label) override { Log("LogEvent({0}, {1})", name, label); }
  // This hides the method of TzAnalytics and does not override it, as that one is not virtual. A
  // call through a TzAnalytics reference logs nothing.
  void FailLevel(Text level) const { Log("FailLevel({0})", level); }
  void TriggerInitFinish(bool /*success*/) {}
};

/// The publisher's telemetry as a back-end; the game reaches that through `TessalyController` instead.
class TessalyAnalytics : public AbstractAnalytics {
public:
  TessalyAnalytics();
  // Must stay out of line, because the root's type is incomplete here and unique_ptr could not
  // delete it.
  ~TessalyAnalytics() override;

  bool Ready() const override;
  std::string Name() const override { return {}; }
  void Initialize(OnComplete onComplete) override;
  void LogEvent(Text name, std::optional<float> value, const EventParameters& params) override;
  // Spending is dropped as well, since the base class forwards it to this method.
  void LogEarnCurrency(const CurrencyReport& /*report*/) override {}
  void TrackAdFinish(Text placementName, Tessaly::Sdk::EventPlacementType placementType,
                     Tessaly::Sdk::EventAdFormat adFormat, Text network, Text adId);

  // Null until Initialize has run. The back-end keeps ownership, so the pointer must not be
  // deleted or held beyond its life.
  Tessaly::Sdk::TessalySdkRoot* Root() const { return root.get(); }

private:
  std::unique_ptr<Tessaly::Sdk::TessalySdkRoot> root;
};

}  // namespace Pellum
