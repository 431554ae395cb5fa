/*
 * Both steps wait a frame and then report success, so callers take the asynchronous path without a
 * store.
 */
#include "standins/plugin/ReviewService.h"

#include "platform/Log.h"

namespace standins {

engine::Task<bool> ReviewService::RequestInfo() {
  co_await engine::NextFrame();
  co_return true;
}

engine::Task<bool> ReviewService::Launch() {
  platform::log::Info("[Plugin] The review flow does nothing on a desktop");
  co_await engine::NextFrame();
  co_return true;
}

}  // namespace standins
