#pragma once

#include <utility>

#include "engine/scene/Event.h"

/// A value that announces every assignment, even of the value it already has.
template <class Held>
class EventNumber {
public:
  explicit EventNumber(Held initial = {}) : value(std::move(initial)) {}

  const Held& Value() const { return value; }
  void SetValue(Held newValue) {
    value = std::move(newValue);
    OnChanged.Raise(value);
  }

  engine::Event<Held> OnChanged;

private:
  Held value;
};
