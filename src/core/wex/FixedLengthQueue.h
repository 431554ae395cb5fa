#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

/// A queue that forgets its oldest item when a new one takes it over its capacity.
template <class T>
class FixedLengthQueue {
public:
  explicit FixedLengthQueue(int capacity) : capacity(capacity) {}

  void Enqueue(T item) {
    objects.push_back(std::move(item));
    if (Count() > capacity) objects.pop_front();
  }

  T Dequeue() {
    if (objects.empty()) throw std::out_of_range("The queue is empty");
    T oldest = std::move(objects.front());
    objects.pop_front();
    return oldest;
  }

  bool Contains(const T& item) const {
    return std::find(objects.begin(), objects.end(), item) != objects.end();
  }
  int Count() const { return static_cast<int>(objects.size()); }
  int Capacity() const { return capacity; }
  /// Lowering it drops nothing by itself.
  void SetCapacity(int value) { capacity = value; }

private:
  std::deque<T> objects;
  int capacity;
};
