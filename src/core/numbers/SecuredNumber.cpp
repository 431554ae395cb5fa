#include "core/numbers/SecuredNumber.h"

std::uint64_t NextMaskingKey() {
  // Xorshift: cheap enough for every sum of every frame, and never zero.
  thread_local std::uint64_t state = 0x9E3779B97F4A7C15;
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}
