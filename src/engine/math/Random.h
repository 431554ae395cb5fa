#pragma once

/// Draws from the platform's random source, so that a run can be replayed.
namespace engine::random {

/// `high` is excluded.
int Range(int low, int high);
/// `high` is included.
float Range(float low, float high);
/// From 0 to 1, both included.
float Value();

}  // namespace engine::random
