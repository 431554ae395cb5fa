#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/scene/Event.h"
#include "standins/analytics/CallLog.h"

/// Stand-ins for outside services. They send nothing, log each call, and always answer: those that take
/// a callback do so in the next frame. Keys are taken and never logged.
namespace standins {

/// A social network's app events.
class SocialSdk {
public:
  static void Initialize(std::function<void()> onInitialized);
  static bool IsInitialized() { return initialized; }
  static void ActivateApp();
  static void LogAppEvent(const std::string& name, std::optional<float> value, const Parameters& parameters);
  static void LogPurchase(float amount, const std::string& currency, const Parameters& parameters);

private:
  static inline bool initialized = false;
};

class CloudAnalyticsSdk {
public:
  static constexpr std::string_view Available = "Available";

  static void CheckAndFixDependencies(std::function<void(const std::string& result)> onChecked);
  static void CreateDefaultApp();
  static void LogEvent(const std::string& name, const Parameters& parameters);

  /// What the check finds.
  static inline std::string dependencies{Available};
};

/// Game analytics with a remote configuration.
class GameStatisticsSdk {
public:
  static void SetBuild(const std::string& version);
  static void Initialize();
  static void DesignEvent(const std::string& name, std::optional<float> value);
  static void ProgressionEvent(const std::string& status, std::vector<std::string> levels,
                               std::optional<int> score);
  static void ResourceEvent(const std::string& flow, const std::string& currency, int amount,
                            const std::string& itemType, const std::string& itemId);

  static bool IsRemoteConfigReady() { return initialized; }
  /// From the settings under "remoteConfig"; empty when it is not there.
  static std::string RemoteValue(const std::string& name);
  static inline engine::Event<> OnRemoteConfigUpdated;

private:
  static inline bool initialized = false;
};

class AdQualitySdk {
public:
  static void Initialize(const std::string& appKey, bool testMode, const std::string& logLevel);
};

/// Chooses the offer that suits a player. This one always chooses the first.
class OfferTuningSdk {
public:
  struct Alternative {
    std::string name;
    std::map<std::string, double> attributes;
  };
  struct Answer {
    std::string name;
    std::string id;
    std::string value;
    std::string treatmentGroup;
    std::string modelName;
  };
  struct Question {
    std::string name;
    std::string answerType;
    std::vector<Alternative> alternatives;
    std::function<void(const Answer&)> onAnswered;
  };
  /// Hears what the service has recorded.
  struct Listener {
    std::function<void()> onAppStart;
    std::function<void(const std::string& question)> onQuestion;
    std::function<void(const std::string& event)> onReward;
    std::function<void(const std::string& question)> onUse;
  };

  static void Initialize(const std::string& projectId, bool privacyConsent, Listener listener);
  static void Ask(const Question& question);
  static void SetUserAttributes(const Parameters& attributes);
  static void Use(const Answer& answer);

private:
  static inline Listener listener;
};

/// Assigns experiments. This one leaves each at its default.
class ExperimentSdk {
public:
  static void Initialize(const std::string& token, const std::string& appId, const std::string& deviceId,
                         const std::string& userId, Parameters defaults);
  /// `onFetched` hears what went wrong, if anything.
  static void Fetch(std::function<void(const std::optional<std::string>& error)> onFetched);
  static const Parameters& Experiments() { return experiments; }

private:
  static inline Parameters experiments;
};

}  // namespace standins
