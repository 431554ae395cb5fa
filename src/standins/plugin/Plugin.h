#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Event.h"
#include "standins/plugin/Reminders.h"

namespace standins {

/// What the game's phone plugin would do, done on a desktop. It is called as the plugin is: static methods by
/// class and name, with boxed arguments, and later answers as text messages.
class Plugin {
public:
  using Value = std::variant<std::monostate, bool, int, std::int64_t, std::string>;
  using Arguments = std::vector<Value>;
  using Method = std::function<Value(const Arguments&)>;

  static constexpr char PackageName[] = "com.fennick.harrowby";

  static Plugin& Instance();

  /// Throws for a method that does not exist, and for arguments of the wrong number or kind.
  Value Call(std::string_view className, std::string_view method, const Arguments& arguments);

  /// For whoever runs the frames to call while the game is paused.
  void ShowDueReminders() { reminders.ShowDue(); }

  /// "dialog:n" when button n of an alert is pressed (0 OK, 1 cancel, 2 more), and "review".
  engine::Event<const std::string&> OnMessage;
  /// An answer of the update helper: the name of the method that should hear it, and its text.
  engine::Event<const std::string&, const std::string&> OnUpdateMessage;

private:
  Plugin();
  void AddUtils();
  void AddStore();
  void AddUnavailable();
  /// The arguments that `body` takes are the ones that a call must bring.
  template <class Body>
  void Add(std::string_view className, std::string_view method, Body body);

  /// By full name and number of arguments.
  std::map<std::pair<std::string, std::size_t>, Method> methods;
  Reminders reminders;
};

}  // namespace standins
