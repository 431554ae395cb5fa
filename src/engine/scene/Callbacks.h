#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/reflection/Value.h"
#include "engine/scene/Event.h"

namespace engine {

/// Calls that a scene file wires: `onClick: OnClicked`, `onClick: [Hint.SetActive(false), Dismiss]`.
/// A method without a written argument takes as many of the event's last arguments as it needs; a
/// field or property is set.
class CallList {
public:
  struct Call {
    Handle<Object> target;
    std::string member;
    std::string argument;
    Handle<Object> objectArgument;
  };

  static void Register(Registry& types);

  void Invoke(std::span<const Value> arguments) const;
  const std::vector<Call>& Calls() const { return calls; }

private:
  std::vector<Call> calls;
};

/// An event that scene files can wire as well as code.
template <class... Args>
class Callbacks : public Event<Args...>, public CallList {
public:
  using ReflectAs = CallList;

  void Raise(Args... args) const {
    if (!Calls().empty()) Invoke(std::array<Value, sizeof...(Args)>{Value(args)...});
    Event<Args...>::Raise(args...);
  }
};

}  // namespace engine
