#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The source of chance. The same seed gives the same draws on every machine. Not for secrets.
class Random {
public:
  explicit Random(std::uint64_t seed) : state(seed) {}
  virtual ~Random() = default;

  /// A seed that differs on every call.
  static std::uint64_t FreshSeed();

  void Seed(std::uint64_t seed) { state = seed; }

  /// Every other draw scales these 64 bits to its range: 0 gives the lowest outcome, all ones the highest.
  virtual std::uint64_t Next();

  /// From `low` up to but not including `high`; `low` when they are equal.
  int Range(int low, int high);
  /// From `low` to `high`, both included.
  float Range(float low, float high);
  /// From 0 to 1, both included.
  float Value();
  /// From 0 up to but not including 1.
  double Fraction();

  /// A version 4 UUID in lower case, with hyphens.
  std::string Uuid();

private:
  std::uint64_t state;
};

}  // namespace platform
