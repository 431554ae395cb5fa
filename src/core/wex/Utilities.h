#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/time/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

namespace wex {

struct ListExtensions {
  /// Takes the first element out; an empty list gives a default one.
  template <class List>
  static typename List::value_type Pop(List& list) {
    if (list.empty()) return {};
    auto first = std::move(list.front());
    list.erase(list.begin());
    return first;
  }
};

/// The bit of one layer, from 1 to 31; any other stays 0.
struct SingleLayer {
  static SingleLayer From(int index) { return {index >= 1 && index <= 31 ? index : 0}; }

  int layerIndex = 0;
};

struct LayerMaskUtil {
  static bool ContainLayer(engine::LayerMask mask, int layer) { return (mask & AddLayer(0, layer)) != 0; }
  static engine::LayerMask AddLayer(engine::LayerMask mask, int layer) { return mask | (1U << (layer & 31)); }
};

struct NetworkUtil {
  static bool HasNetworkConnection() { return platform::Current().desktop->Reachable(); }
};

/// By the device's local clock.
struct TimeUtil {
  static std::int64_t NowMilliseconds() { return DateTime::Now().ticks / TimeSpan::TicksPerMillisecond; }
  static std::string NowText() { return DateTime::Now().ToString(); }
  static double SecondsFrom(DateTime time) { return (DateTime::Now() - time).TotalSeconds(); }
};

}  // namespace wex
