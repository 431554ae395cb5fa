#pragma once

#include "analytics/hub/AnalyticsHub.h"
#include "monetisation/ads/IGdprAware.h"

namespace Pellum {

/// Adapts the hub's reports to one outside service.
class AbstractAnalytics : public engine::Object, public IGdprAware {
public:
  using Text = const std::string&;
  using OnComplete = std::function<void(AbstractAnalytics&)>;

  struct CurrencyReport {
    std::string name;
    std::string id;
    std::string currency;
    int amount = 0;
    std::string context;
    EventParameters extras;
  };

  virtual bool Ready() const = 0;
  virtual std::string Name() const = 0;
  /// Must call `onComplete` once, whether or not it succeeds: the launch waits for it.
  virtual void Initialize(OnComplete onComplete) = 0;
  virtual void OnApplicationPause() {}
  virtual void OnApplicationResume() {}

  virtual void LogEvent(Text name, std::optional<float> value, const EventParameters& params) = 0;
  virtual void LogLabel(Text /*name*/, Text /*label*/) {}
  virtual void LogProgress(AnalyticsHub::ProgressStatus /*status*/,
                           const AnalyticsHub::IProgress& /*progress*/, std::optional<int> /*score*/) {}
  virtual void LogPurchased(Text /*name*/, const Inventory::Product& /*product*/,
                            const EventParameters& /*extras*/) {}
  virtual void LogSpendCurrency(const CurrencyReport& report) { LogEarnCurrency(report); }
  virtual void LogEarnCurrency(const CurrencyReport& report) {
    const EventParameters params{{"amount", std::to_string(report.amount)},
                                 {"currency", report.currency},
                                 {"context", report.context},
                                 {"id", report.id}};
    LogEvent(report.name, std::nullopt, params.With(report.extras));
  }
};

}  // namespace Pellum
