#include "engine/routines/Scheduler.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/Guarded.h"
#include "engine/scene/Time.h"

namespace engine {

/// A started routine, with the chain of tasks that it is awaiting.
struct detail::Fiber {
  explicit Fiber(Routine started) : routine(std::move(started)), innermost(routine->frame) {}

  bool Ended() const { return stopped || !routine; }

  bool IsDue() const {
    // Sums of sixtieths fall a hair short of the whole seconds they add up to.
    constexpr double Slack = 1e-6;
    switch (wait.kind) {
      case Wait::Kind::GameTime: return Time::Now() + Slack >= wait.seconds;
      case Wait::Kind::RealTime: return Time::Real() + Slack >= wait.seconds;
      case Wait::Kind::Condition: return wait.condition();
      case Wait::Kind::EndOfFrame: return true;
    }
    return true;
  }

  void Step() {
    Fiber* const outer = std::exchange(current, this);
    running = true;
    bool goesOn = false;
    Guarded([&] {
      if (IsDue() && !stopped) innermost.resume();
      goesOn = !routine->frame.done();
      if (!goesOn) routine->await_resume();
    });
    running = false;
    current = outer;
    if (stopped || !goesOn) Stop();
  }

  void Stop() {
    stopped = true;
    if (running) return;  // Its frames are still on the stack.
    running = true;       // Its locals' destructors may stop it again.
    wait.condition = nullptr;
    routine.reset();
  }

  static inline Fiber* current = nullptr;

  std::optional<Routine> routine;
  std::coroutine_handle<> innermost;
  Wait wait;  ///< Its `seconds` are the time to wake at.
  std::int64_t waitingSince = 0;
  bool running = false;
  bool stopped = false;
};

namespace {

using detail::Fiber;

// Never destroyed: a suspended routine's locals may refer to statics that go first.
std::vector<std::shared_ptr<Fiber>>& Fibers() {
  static auto* fibers = new std::vector<std::shared_ptr<Fiber>>;
  return *fibers;
}

template <class Predicate>
void StepEach(Predicate chosen) {
  // By index, as steps start more routines.
  for (std::size_t index = 0; index < Fibers().size(); ++index) {  // NOLINT(modernize-loop-convert)
    Fiber& fiber = *Fibers()[index];
    if (!fiber.Ended() && chosen(fiber)) fiber.Step();
  }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) {
  Fiber& fiber = *Fiber::current;
  seconds += kind == Kind::GameTime ? Time::Now() : Time::Real();
  fiber.wait = std::move(*this);
  fiber.innermost = routine;
  fiber.waitingSince = Time::Frame();
}

RoutineHandle::operator bool() const {
  const auto alive = fiber.lock();
  return alive && !alive->Ended();
}

void RoutineHandle::Stop() const {
  if (const auto alive = fiber.lock()) alive->Stop();
}

RoutineHandle scheduler::Start(Routine routine, const std::function<void(RoutineHandle)>& started) {
  const auto fiber = std::make_shared<Fiber>(std::move(routine));
  Fibers().push_back(fiber);
  started(RoutineHandle(fiber));
  fiber->Step();
  return RoutineHandle(fiber);
}

void scheduler::ResumeDue() {
  StepEach(
      [](const Fiber& f) { return f.wait.kind != Wait::Kind::EndOfFrame && f.waitingSince < Time::Frame(); });
}

void scheduler::ResumeEndOfFrame() {
  StepEach([](const Fiber& fiber) { return fiber.wait.kind == Wait::Kind::EndOfFrame; });
  std::erase_if(Fibers(), [](const auto& fiber) { return fiber->Ended(); });
}

}  // namespace engine
