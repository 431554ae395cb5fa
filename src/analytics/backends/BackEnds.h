/*
 * Declares the adapters for social events, attribution, cloud analytics and game statistics. They
 * share the AbstractAnalytics interface and override just the reports that their service takes, so
 * the rest fall back to its defaults. Labels, for one, are dropped by all four.
 */
#pragma once

#include "analytics/backends/AbstractAnalytics.h"

// Declared outside the namespace because the listener is a global class; inside, this would name a
// different type.
class AppsflyerListener;

/// The four back-ends that the hub registers.
namespace Pellum {

/// The social network's app events.
class FacebookAnalytics : public AbstractAnalytics {
public:
  static bool IsFacebookable() { return true; }

  bool Ready() const override;
  std::string Name() const override { return "FacebookAnalytics"; }
  void Initialize(OnComplete onComplete) override;
  void LogEvent(Text name, std::optional<float> value, const EventParameters& params) override;
  void LogPurchased(Text name, const Inventory::Product& product, const EventParameters& extras) override;
};

/// Attribution.
class AppsflyerAnalytics : public AbstractAnalytics {
public:
  // True from construction on, so it does not tell whether Initialize has run.
  bool Ready() const override { return true; }
  std::string Name() const override { return "AppsflyerAnalytics"; }
  void Initialize(OnComplete onComplete) override;
  void LogEvent(Text name, std::optional<float> value, const EventParameters& params) override;
  void LogPurchased(Text name, const Inventory::Product& product, const EventParameters& extras) override;

  // Set by Initialize, which creates the listener.
  AppsflyerListener* NativeListener() const { return nativeListener; }

private:
  engine::Handle<AppsflyerListener> nativeListener;
};

/// Cloud analytics. It stays unready for good when its dependencies are missing.
class FirebaseAnalytics : public AbstractAnalytics {
public:
  static std::string Firebasify(std::string name);

  bool Ready() const override { return ready; }
  std::string Name() const override { return "FirebaseAnalytics"; }
  void Initialize(OnComplete onComplete) override;
  void LogEvent(Text name, std::optional<float> value, const EventParameters& params) override;
  void LogPurchased(Text name, const Inventory::Product& product, const EventParameters& extras) override;

private:
  void OnDependenciesChecked(Text result);

  // Turns true only once the dependency check has succeeded and the default app exists.
  bool ready = false;
};

/// Game analytics, which takes no parameters and brings the remote configuration.
class GAAnalytics : public AbstractAnalytics {
public:
  bool Ready() const override { return true; }
  std::string Name() const override { return "GAAnalytics"; }
  void Initialize(OnComplete onComplete) override;
  void LogEvent(Text name, std::optional<float> value, const EventParameters& params) override;
  void LogProgress(AnalyticsHub::ProgressStatus status, const AnalyticsHub::IProgress& progress,
                   std::optional<int> score) override;
  // Earning and spending are both overridden, since the base class passes spending on to
  // LogEarnCurrency and it would be filed as a source.
  void LogEarnCurrency(const CurrencyReport& report) override;
  void LogSpendCurrency(const CurrencyReport& report) override;

  // Initialize subscribes this to the SDK's remote configuration event.
  void OnRemoteConfigsUpdated();
};

}  // namespace Pellum
