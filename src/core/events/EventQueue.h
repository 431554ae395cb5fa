#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "core/logging/Logger.h"

/// Keeps items until there is a handler for them.
template <class Item>
class EventQueue {
public:
  using Handler = std::function<void(const Item&)>;

  void Queue(Item item) {
    if (const Handler deliver = handler) return deliver(item);
    Logger::Log("EventQueue", "No Handler. Queue event");
    queue.push_back(std::move(item));
  }

  /// Delivers what is waiting, in order. An empty handler only detaches the old one.
  void SetHandler(Handler value) {
    handler = std::move(value);
    if (!handler || queue.empty()) return;
    Logger::Log("EventQueue", "Delivering queued events");
    // Each item leaves the queue first, so that a handler that throws or detaches never sees one twice.
    while (handler && !queue.empty()) {
      Item item = std::move(queue.front());
      queue.pop_front();
      Queue(std::move(item));
    }
  }

private:
  std::deque<Item> queue;
  Handler handler;
};
