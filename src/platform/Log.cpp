#include "platform/Log.h"

#include <mutex>
#include <vector>

namespace platform::log {
namespace {

struct Audience {
  std::recursive_mutex lock;
  std::vector<Listener*> listeners;
};

// Never destroyed: destructors of other statics may still log.
Audience& TheAudience() {
  static auto* audience = new Audience;
  return *audience;
}

}  // namespace

void Write(Level level, std::string_view line) noexcept {
  std::scoped_lock guard(TheAudience().lock);
  for (Listener* listener : TheAudience().listeners) {
    try {
      listener->hear(level, line);
    } catch (const std::exception&) {
      // There is nowhere left to report it.
    }
  }
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
  std::scoped_lock guard(TheAudience().lock);
  TheAudience().listeners.push_back(this);
}

Listener::~Listener() {
  std::scoped_lock guard(TheAudience().lock);
  std::erase(TheAudience().listeners, this);
}

}  // namespace platform::log
