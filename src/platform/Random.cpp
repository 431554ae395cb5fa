/*
 * Derives numbers in a range, fractions and UUIDs from one SplitMix64 stream.
 */
#include "platform/Random.h"

#include <cmath>
#include <random>

#include <fmt/core.h>

namespace platform {

std::uint64_t Random::FreshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
  const double span = static_cast<double>(high) - low;
  // Worked in double, as high - low may not fit an int. Range(1, 7) with a fraction of 0.5 gives 1
  // + 3 = 4.
  return static_cast<int>(low + std::trunc(Fraction() * span));
}

float Random::Range(float low, float high) { return std::lerp(low, high, Value()); }

// 24 bits fit a float exactly, and dividing by the largest such number makes 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

double Random::Fraction() { return std::ldexp(static_cast<double>(Next() >> 11), -53); }

std::string Random::Uuid() {
  const std::uint64_t high = Next();
  const std::uint64_t low = Next();
  // The 4 is the version, and 0x8000 above 14 random bits sets the variant.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     low >> 50 | 0x8000, low & 0xffff'ffff'ffff);
}

}  // namespace platform
