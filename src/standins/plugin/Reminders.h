#pragma once

#include <map>
#include <string>

namespace standins {

/// The notifications that are waiting for their time. They are shown while the game is minimised; once it is
/// closed, a desktop has nothing to wake it.
class Reminders {
public:
  /// Replaces a pending one of the same code.
  void Schedule(int code, int seconds, std::string title, std::string message);
  void Cancel(int code) { pending.erase(code); }
  void ShowDue();

private:
  struct Reminder {
    double dueUtcSeconds = 0;
    std::string title;
    std::string message;
  };

  std::map<int, Reminder> pending;
};

}  // namespace standins
