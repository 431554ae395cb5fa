/*
 * Collects receivers of conversion data and answers them after Start. Initialize only queues a
 * receiver in `waiting`; Start empties the queue and starts one Answer routine for each, so a
 * second Start reaches only those added since. The remaining calls write to the log or read an id
 * or a setting.
 */
#include "standins/analytics/AttributionSdk.h"

#include <fmt/core.h>

#include "engine/routines/Scheduler.h"
#include "engine/scene/Handle.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standins/analytics/DeviceIdentity.h"

namespace standins {
namespace {

using Receiver = engine::Handle<IConversionDataReceiver>;

std::vector<Receiver> waiting;
bool debugLogging = false;

void LogCall(const std::string& call) { platform::log::Info("[AttributionSdk] " + call); }

engine::Routine Answer(Receiver receiver) {
  co_await engine::NextFrame();
  // The receiver may be destroyed during the frame of waiting; its handle then tests false and
  // nobody is told.
  if (!receiver) co_return;
  if (AttributionSdk::conversionData.empty()) {
    receiver->OnConversionDataFail("No conversion data");
  } else {
    receiver->OnConversionDataSuccess(AttributionSdk::conversionData);
  }
}

}  // namespace

std::string AttributionSdk::DevKey() {
  return platform::Current().settings->Text("attribution.devKey", "Rk7hWpLmQz2VtNcYd5JsXa");
}

std::string AttributionSdk::DeviceId() { return device::LastingId("Device_AttributionId"); }

void AttributionSdk::Initialize(const std::string&, const std::string& appId,
                                IConversionDataReceiver& receiver) {
  LogCall(fmt::format("Initialize({})", appId));
  waiting.emplace_back(&receiver);
}

void AttributionSdk::Start() {
  LogCall("Start()");
  // The queue is emptied before the first routine starts, so each Initialize gets one answer.
  for (const Receiver& receiver : std::exchange(waiting, {})) {
    engine::scheduler::Start(Answer(receiver), [](const engine::RoutineHandle&) {});
  }
}

void AttributionSdk::SetDebugLogging(bool enabled) {
  LogCall(fmt::format("SetDebugLogging({})", enabled));
  debugLogging = enabled;
}

void AttributionSdk::SendEvent(const std::string& name, const Parameters& parameters) {
  std::string arguments = name;
  // The name "buy" with the pair sum and 3 is logged as SendEvent(buy, sum=3).
  for (const auto& [key, value] : parameters) arguments += fmt::format(", {}={}", key, value);
  LogCall(fmt::format("SendEvent({})", arguments));
}

void AttributionSdk::Log(const std::string& tag, const std::string& text) {
  if (debugLogging) LogCall(tag + ' ' + text);
}

}  // namespace standins
