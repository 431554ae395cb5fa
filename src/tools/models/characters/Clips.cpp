#include <cmath>
#include <numbers>

#include "tools/models/characters/Puppet.h"

namespace tools::models {
namespace {

double Wave(double turns) { return std::sin(turns * 2 * std::numbers::pi); }

/// Two steps, each a little jump that lands with a squash.
Pose Stepping(double progress, double bounce) {
  const double stride = Wave(progress), air = std::abs(stride);
  return {.hop = air * 0.2 * bounce,
          .stretch = 1 + (air - 0.55) * 0.2 * bounce,
          .lean = 3 * bounce,
          .sway = stride * 7 * bounce,
          .twist = stride * 6,
          .stride = stride,
          .swing = Vec2(-stride, stride) * 45.0,
          .raise = Vec2(air * 25 * bounce)};
}

Pose Bounce(double progress) { return Stepping(progress, 1); }
Pose Stroll(double progress) { return Stepping(progress, 0.3); }

Pose Parade(double progress) {
  Pose pose = Stepping(progress, 0.55);
  pose.lean = -4;
  pose.swing.y *= 0.3;
  return pose;
}

Pose Breathe(double progress) {
  return {.stretch = 1 + Wave(progress) * 0.03,
          .sway = Wave(progress + 0.25) * 2,
          .stride = Wave(progress * 2) * 0.3};
}

Pose Beckon(double progress) {
  const double swell = Wave(progress / 2);
  return {.hop = std::abs(Wave(progress)) * 0.16,
          .stretch = 1 + swell * 0.06,
          .sway = swell * -8,
          .raise = {swell * (85 + Wave(progress * 3) * 25), 0}};
}

Pose JumpForJoy(double progress) {
  const double air = std::abs(Wave(progress / 2));
  return {.hop = air * 0.32, .stretch = 0.9 + air * 0.17, .raise = Vec2(95 + air * 55)};
}

Pose Dance(double progress) {
  const double beat = Wave(progress);
  return {.hop = std::abs(beat) * 0.06,
          .sway = beat * 11,
          .twist = beat * 28,
          .stride = beat * 0.4,
          .raise = Vec2(95 + beat * 55, 95 - beat * 55)};
}

Pose Clap(double progress) {
  const double apart = Wave(progress * 2);
  return {.stretch = 1 + apart * 0.025, .lean = -4, .swing = Vec2(95), .raise = Vec2(-24 + apart * 22)};
}

}  // namespace

std::vector<Clip> BulbClips() { return {{"bulb_walk", 1.4, true, Bounce}}; }

std::vector<Clip> KingClips() {
  return {{"Idle1", 2.4, true, Breathe}, {"Idle2", 1, false, Beckon}, {"Walk", 1, true, Parade}};
}

std::vector<Clip> CitizenClips() {
  return {{"citizen_walk", 0.9, true, Stroll},
          {"citizen_happy_1", 0.6, true, JumpForJoy},
          {"client_happy_2", 1.1, true, Dance},
          {"citizen_handclap", 0.7, true, Clap}};
}

}  // namespace tools::models
