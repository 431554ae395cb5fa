#pragma once

#include <map>
#include <string>

namespace standins {

/// The notifications that are waiting for their time. A desktop has nothing to wake a closed game, so they
/// are only kept and logged.
class Reminders {
public:
  struct Reminder {
    double dueUtcSeconds = 0;
    std::string title;
    std::string message;
  };

  /// Replaces a pending one of the same code.
  void Schedule(int code, int seconds, std::string title, std::string message);
  void Cancel(int code) { pending.erase(code); }

  const std::map<int, Reminder>& ByCode() const { return pending; }

private:
  std::map<int, Reminder> pending;
};

}  // namespace standins
