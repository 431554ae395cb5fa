#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Registry;
class Type;

/// Tells whether an Object still exists, without keeping it alive.
class Lifetime {
public:
  bool Alive() const { return generations[slot] == generation; }
  bool operator==(const Lifetime&) const = default;

private:
  friend class Object;
  static const std::uint32_t* generations;

  std::uint32_t slot = 0;  ///< Slot 0 belongs to nobody and is never alive.
  std::uint32_t generation = 0;
};

/// Anything that a Handle can refer to, and that can own a subscription or a tween. Plain model
/// classes may derive from it too: it costs a table slot. Main thread only.
class Object {
public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  Lifetime Life() const { return life; }
  /// The registered type of the whole object.
  const Type& GetType() const;
  virtual std::string ToString() const;

private:
  Lifetime life;
};

}  // namespace engine
