#pragma once

#include "core/binding/DataBinder.h"
#include "engine/scene/Component.h"

/// Lets a callback write a converted value into a member.
class ValueSetter : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Init();
  void Set(const engine::Value& data);

private:
  DataConverter converter;
  DataBinder::Member target;
  bool didInit = false;
};
