/*
 * Opens store pages through the plugin and runs the review flow as a routine on the executor. The
 * flow requests the review info, then launches the review, and sets the rated flag only if both
 * succeed.
 */
#include "core/device/StoreUtils.h"

#include "core/device/UtilsAndroid.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Executor.h"
#include "standins/plugin/ReviewService.h"

namespace {

constexpr std::string_view Tag = "ReviewFlow";

// Holds a bare pointer across its waits, so the service must still exist whenever the routine
// resumes.
engine::Routine RunReviewFlow(standins::ReviewService* service) {
  Logger::Log(Tag, "Getting Info...");
  // A failure here or at the launch is logged and ends the flow with the flag as it was.
  if (!co_await service->RequestInfo()) co_return Logger::Error(Tag, "Get Infor Error");

  Logger::Log(Tag, "Launching Review...");
  if (!co_await service->Launch()) co_return Logger::Error(Tag, "Launch Error2");

  Logger::Log(Tag, "OK!");
  Pellum::Settings::SetAndroidRated(true);
}

}  // namespace

void StoreUtils::OpenStore(const std::string& appId) { StoreUtilsAndroid::OpenStore(appId); }

void StoreUtils::ShowReviewFlow() {
  // Static, because the routine goes on using it after this call has returned.
  static standins::ReviewService service;
  ShowReviewFlow(service);
}

void StoreUtils::ShowReviewFlow(standins::ReviewService& service) {
  Executor::Instance().StartRoutine(RunReviewFlow(&service));
}
