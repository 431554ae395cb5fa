#pragma once

#include <string>

#include "engine/reflection/Value.h"

namespace Pellum {

/// Calls a method that takes no arguments, if there is one. In data it is a member reference.
class MethodTrigger {
public:
  static void Register(engine::Registry& types);

  void Init();
  void Trigger();

  engine::Handle<engine::Object> target;
  std::string method;

private:
  const engine::Member* methodInfo = nullptr;
  bool inited = false;
};

}  // namespace Pellum
