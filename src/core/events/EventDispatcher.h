#pragma once

#include "core/events/EventType.h"
#include "core/events/PriorityEventDispatcher.h"
#include "engine/reflection/Value.h"

/// The game's bus, which outlives every scene.
///
///     EventDispatcher::Instance().AddListener(Pellum::EventType::GoldChanged, this, &Shop::Refresh);
///     EventDispatcher::Instance().Dispatch(Pellum::EventType::BuildingLit, building);
class EventDispatcher : public PriorityEventDispatcher<Pellum::EventType, engine::Value> {
public:
  static void Register(engine::Registry& types);
  static EventDispatcher& Instance();
};
