/*
 * Starts a routine that waits for the next frame, then calls `answer`, which it holds by value.
 */
#include "standins/NextFrame.h"

#include "engine/routines/Scheduler.h"

namespace standins {
namespace {

engine::Routine AfterAFrame(std::function<void()> answer) {
  co_await engine::NextFrame();
  answer();
}

}  // namespace

void InNextFrame(std::function<void()> answer) {
  engine::scheduler::Start(AfterAFrame(std::move(answer)), [](const engine::RoutineHandle&) {});
}

}  // namespace standins
