/*
 * Hands work to the main thread through a file-wide queue guarded by one mutex. Queue appends to
 * it, and OnUpdate takes an action off the front and runs it.
 */
#include "core/scheduling/MainThreadExecutor.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/reflection/Registry.h"

namespace {

engine::Handle<MainThreadExecutor> instance;
std::recursive_mutex queueMutex;  // An action runs under the lock, and may queue another.
std::deque<std::function<void()>> queue;

}  // namespace

void MainThreadExecutor::Register(engine::Registry& types) {
  types.Class<MainThreadExecutor, engine::Component>("MainThreadExecutor");
}

MainThreadExecutor* MainThreadExecutor::Instance() { return instance; }

void MainThreadExecutor::Queue(std::function<void()> action) {
  const std::scoped_lock lock(queueMutex);
  queue.push_back(std::move(action));
}

void MainThreadExecutor::OnCreate() {
  if (!instance) instance = this;
}

void MainThreadExecutor::OnUpdate() {
  const std::scoped_lock lock(queueMutex);
  if (queue.empty()) return;
  // Moved out and popped before it runs, so the queue is already consistent if the action queues
  // another or throws. Other threads that call Queue wait until the action returns.
  const std::function<void()> action = std::move(queue.front());
  queue.pop_front();
  action();
}
