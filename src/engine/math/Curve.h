#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A smooth function through keys that never overshoots them, level before the first and after the
/// last. Two keys give a straight line. In data: [[time, value], ...], or one number for a constant.
class Curve {
public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  /// Times must ascend.
  explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

  /// 0 without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }

private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> keys;
};

}  // namespace engine
