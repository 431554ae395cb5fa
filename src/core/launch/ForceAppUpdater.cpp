/*
 * Posts the app's id, platform and version to the update service and reduces the reply to one of
 * four results. `Validate` builds the address and the model, `SendRequest` sends them, and `Judge`
 * reads the response. Trouble on the way becomes a result as well, so the caller has no exceptions
 * to expect from building the request.
 */
#include "core/launch/ForceAppUpdater.h"

#include <nlohmann/json.hpp>

#include "core/config/Global.h"
#include "core/device/Utils.h"
#include "core/logging/Logger.h"
#include "engine/format/Parse.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace Tessaly::ForceAppUpdater {
namespace {

using enum ResultVersionValidation;

void Log(std::string_view format, const auto&... args) {
  Logger::Log("AppVersionValidation", format, args...);
}

ResultVersionValidation Judge(const platform::HttpResponse& response) {
  Log("{0}", response.body);
  // Status 0 means that no HTTP answer came, so `error` tells the reason instead of the body.
  if (response.status == 0) {
    Log("NetworkError: {0}", response.error);
    return NetworkError;
  }
  if (response.status >= 400) {
    Log("HttpError: {0}", response.status);
    return InternalError;
  }
  // This only adds a log line. The result still depends on whether the body parses as a bool.
  if (response.body == "undefined bundle id") Log("Incorrect bundle id");
  const auto current = engine::TryParse<bool>(response.body);
  if (!current) return InternalError;
  Log(*current ? "Version correct" : "incorrect version");
  return *current ? CorrectVersion : IncorrectVersion;
}

}  // namespace

RequestModel::RequestModel() : bundleID(Global::AppID), version(Utils::GetAppVersionName()) {
  // `platform` is the namespace here, although the struct has a field of that name: lookup before
  // `::` ignores data members.
  platform::log::Info(bundleID);
}

std::string RequestModel::ToJson() const {
  return nlohmann::ordered_json{{"bundleID", bundleID}, {"platform", platform}, {"version", version}}.dump();
}

void ProcessServerValidationRequest::SendRequest(const std::string& serverAddress, const RequestModel& model,
                                                 Callback callback) {
  // `ToJson` is inside the block because `dump` throws on text that isn't valid UTF-8.
  try {
    const std::string body = model.ToJson();
    Log("Try validate with data: {0}", body);
    const std::string url = serverAddress.empty() ? "" : serverAddress + ValidationApi;
    platform::Current().http->Send(
        {"POST", url, {{"Content-Type", "application/json"}}, body, 5},
        [callback](const platform::HttpResponse& response) { callback(Judge(response)); });
  } catch (const std::exception& error) {
    Log("Failed send request (internal error) {0}", error.what());
    callback(InternalError);
  }
}

std::string ForceAppUpdater::ServerAddress() {
  const std::string address = platform::Current().settings->Address("update.address");
  // `ValidationApi` has no leading slash, so "host" becomes "host/" and then
  // "host/api/v1/validate". An empty address stays empty, which keeps "no service" recognisable.
  return address.empty() || address.ends_with('/') ? address : address + '/';
}

void ForceAppUpdater::Validate(Callback callback) {
  ProcessServerValidationRequest::SendRequest(ServerAddress(), RequestModel(), std::move(callback));
}

}  // namespace Tessaly::ForceAppUpdater
