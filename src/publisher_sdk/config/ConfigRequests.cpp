#include "publisher_sdk/config/ConfigRequests.h"

#include <fmt/core.h>

#include "publisher_sdk/Logger.h"
#include "publisher_sdk/RoutineGroup.h"
#include "publisher_sdk/identity/AppKnowledge.h"
#include "publisher_sdk/requests/WebRequest.h"

namespace Tessaly::Sdk {

engine::Task<OptionalText> ConfigInfoRequest::ExecuteAsync() const {
  co_await PollUntil(0.1, [this] { return !IsNullOrEmpty(knowledge.TessalyId()); });
  try {
    const EventData query = EventData(knowledge).BundleId().TessalyId().BundleVersion();
    const auto response = co_await Await(WebRequest(webHelper.CreateGetQueryRequest("/config_info", query)));
    const OptionalText layer = JsonValue::Parse(response.body)["layer"].Text();
    platform::log::Info(layer.value_or(""));
    co_return layer;
  } catch (const std::exception& error) {
    platform::log::Error(error.what());
  }
  co_return std::nullopt;
}

engine::Task<ConfigRequest::Response> ConfigRequest::ExecuteAsync(EventData query) const {
  try {
    const std::string target = "node/" + platform::EscapeUrl(nodeId) + "/config";
    const auto response = co_await Await(WebRequest(webHelper.CreateGetRequest(target, query, blocksHash)));
    Logger::LogVerbose("Config found");
    co_return {response.body, true, response.status};
  } catch (const Exceptions::WebRequestFailedException& failure) {
    if (failure.Response.status == 404) {
      Logger::LogVerbose("Config not found");
    } else {
      Logger::LogError(fmt::format("Error: {}, Response: {}", failure.Error, failure.Response.body));
    }
    co_return {.ResponceCode = failure.Response.status};
  } catch (const Exceptions::WebRequestTimeoutException& timeout) {
    platform::log::Warning(fmt::format("Error: {}", timeout.what()));
  } catch (const std::exception& error) {
    platform::log::Error(error.what());
  }
  co_return {};
}

}  // namespace Tessaly::Sdk
