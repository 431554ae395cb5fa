#include <cmath>
#include <numbers>

#include "tools/models/characters/Puppet.h"

namespace tools::models {
namespace {

constexpr int KeyCount = 24;
constexpr double StrideDegrees = 42;

/// How a character holds itself at one moment. Angles are degrees; pairs are (left, right).
struct Pose {
  double hop = 0;      ///< Height above the ground.
  double stretch = 1;  ///< Squat below 1, drawn out above it.
  double lean = 0;     ///< Forwards.
  double sway = 0;     ///< Sideways.
  double twist = 0;
  double stride = 0;  ///< From -1 to 1: how far the left foot is ahead of the right.
  Vec2 swing{0};      ///< The arms, forwards.
  Vec2 raise{0};      ///< The arms, outwards.
};

struct Channel {
  const char* limb;
  const char* drives;
  double (*value)(const Pose&);
};

double Girth(const Pose& pose) { return 1 / std::sqrt(pose.stretch); }

constexpr Channel Channels[] = {
    {"Root", "position.y", [](const Pose& pose) { return pose.hop; }},
    {"Root", "rotation.y", [](const Pose& pose) { return pose.twist; }},
    {"Body", "rotation.x", [](const Pose& pose) { return pose.lean; }},
    {"Body", "rotation.z", [](const Pose& pose) { return pose.sway; }},
    {"Body", "scale.x", Girth},
    {"Body", "scale.y", [](const Pose& pose) { return pose.stretch; }},
    {"Body", "scale.z", Girth},
    {"LeftFoot", "rotation.x", [](const Pose& pose) { return -pose.stride * StrideDegrees; }},
    {"RightFoot", "rotation.x", [](const Pose& pose) { return pose.stride * StrideDegrees; }},
    {"LeftArm", "rotation.x", [](const Pose& pose) { return -pose.swing.x; }},
    {"RightArm", "rotation.x", [](const Pose& pose) { return -pose.swing.y; }},
    {"LeftArm", "rotation.z", [](const Pose& pose) { return -pose.raise.x; }},
    {"RightArm", "rotation.z", [](const Pose& pose) { return pose.raise.y; }},
};

/// A looping clip of a movement whose progress runs from 0 to 1.
engine::AnimationClip Clip(std::string name, float length, Pose (*movement)(double progress)) {
  engine::AnimationClip clip{.name = std::move(name), .length = length, .loop = true};
  for (const Channel& channel : Channels) {
    std::vector<engine::Curve::Key> keys;
    for (int key = 0; key <= KeyCount; ++key) {
      keys.push_back(
          {length * key / KeyCount, static_cast<float>(channel.value(movement(1.0 * key / KeyCount)))});
    }
    clip.tracks.push_back({channel.limb, channel.drives, engine::Curve(std::move(keys))});
  }
  return clip;
}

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

// A walk is played as fast as its walker goes, so its length is that of two steps at one unit a second.

std::vector<engine::AnimationClip> BulbClips() { return {Clip("bulb_walk", 1.4f, Bounce)}; }

std::vector<engine::AnimationClip> KingClips() {
  engine::AnimationClip beckon = Clip("Idle2", 1, Beckon);
  beckon.loop = false;
  beckon.next = "Idle1";
  return {Clip("Idle1", 2.4f, Breathe), beckon, Clip("Walk", 1, Parade)};
}

std::vector<engine::AnimationClip> CitizenClips() {
  return {Clip("citizen_walk", 0.9f, Stroll), Clip("citizen_happy_1", 0.6f, JumpForJoy),
          Clip("client_happy_2", 1.1f, Dance), Clip("citizen_handclap", 0.7f, Clap)};
}

}  // namespace tools::models
