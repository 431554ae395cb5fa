#pragma once

#include <functional>
#include <string>

namespace Tessaly::ForceAppUpdater {

enum class ResultVersionValidation { CorrectVersion, IncorrectVersion, NetworkError, InternalError };

using Callback = std::function<void(ResultVersionValidation)>;

/// What the update service is asked.
struct RequestModel {
  RequestModel();
  std::string ToJson() const;

  std::string bundleID;
  std::string platform = "android";
  std::string version;
};

struct ProcessServerValidationRequest {
  static constexpr const char* ValidationApi = "api/v1/validate";

  static void SendRequest(const std::string& serverAddress, const RequestModel& model, Callback callback);
};

/// Asks the publisher whether this version is still current.
struct ForceAppUpdater {
  /// The setting "update.address"; empty when there is no such service.
  static std::string ServerAddress();
  /// Calls back exactly once, within five seconds.
  static void Validate(Callback callback);
};

}  // namespace Tessaly::ForceAppUpdater
