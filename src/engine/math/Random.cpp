/*
 * Forwards each draw to the current platform's random source, which is looked up on every call; no
 * state is kept here.
 */
#include "engine/math/Random.h"

#include "platform/Platform.h"
#include "platform/Random.h"

namespace engine::random {

int Range(int low, int high) { return platform::Current().random->Range(low, high); }

float Range(float low, float high) { return platform::Current().random->Range(low, high); }

float Value() { return platform::Current().random->Value(); }

}  // namespace engine::random
