#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

/// A function that belongs to an object and falls silent when that object is gone. It may take all
/// of the arguments or none. Two are equal when they are the same method of the same object.
template <class... Args>
class Delegate {
public:
  Delegate() = default;

  /// `function` is a method of `owner`, or any callable.
  template <class Owner, class Function>
  Delegate(Owner* owner, Function function) : owner(LifeOf(*owner)) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      std::memcpy(method.data(), &function, sizeof function);
      call = [owner, function]([[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Function, Owner*, Args&...>) {
          (owner->*function)(args...);
        } else {
          (owner->*function)();
        }
      };
    } else if constexpr (std::is_invocable_v<Function, Args...>) {
      call = std::move(function);
    } else {
      call = [function](Args...) mutable { function(); };
    }
  }

  Lifetime Owner() const { return owner; }
  void operator()(Args... args) const {
    if (owner.Alive()) call(args...);
  }
  bool operator==(const Delegate& other) const {
    return owner == other.owner && method == other.method && method != Method{};
  }

private:
  using Method = std::array<std::uintptr_t, 2>;

  Lifetime owner;
  Method method{};
  std::function<void(Args...)> call;
};

/// Calls its subscribers in the order they came. A raise works on a snapshot, so handlers may
/// subscribe, unsubscribe and destroy freely. Exceptions reach whoever raised.
template <class... Args>
class Event {
public:
  /// Lasts until `owner` is gone or unsubscribes. Subscribing twice means being called twice.
  template <class Owner, class Function>
  void Subscribe(Owner* owner, Function function) {
    Edit().emplace_back(owner, std::move(function));
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Unsubscribe(Owner* owner, Method method) {
    if (subscribers) std::erase(Edit(), Delegate<Args...>(owner, method));
  }

  /// Ends every subscription of `owner`.
  template <class Owner>
  void Unsubscribe(Owner* owner) {
    if (subscribers) std::erase_if(Edit(), [life = LifeOf(*owner)](auto& s) { return s.Owner() == life; });
  }

  void Clear() { subscribers.reset(); }

  void Raise(Args... args) const {
    if (const auto snapshot = subscribers) {
      for (const auto& subscriber : *snapshot) subscriber(args...);
    }
  }

private:
  using List = std::vector<Delegate<Args...>>;

  List& Edit() {
    if (subscribers.use_count() != 1)
      subscribers = std::make_shared<List>(subscribers ? *subscribers : List());
    std::erase_if(*subscribers, [](auto& s) { return !s.Owner().Alive(); });
    return *subscribers;
  }

  std::shared_ptr<List> subscribers;
};

}  // namespace engine
