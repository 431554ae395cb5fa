#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace engine {

/// How an object departs from its resting place: moved and turned by so much, and scaled so many times.
struct Pose {
  Vec3 position{0};
  Vec3 rotation{0};
  Vec3 scale{1};
};

/// Curves over time that move the objects below an animator.
struct AnimationClip {
  struct Track {
    std::string object;  ///< A path below the animator, or `self`.
    /// `position.x`, `rotation.y`, `scale.z` and so on, `scale` for all three, or a member: `Image.Alpha`.
    std::string drives;
    Curve curve;

    /// False, with the pose untouched, when the track drives a member.
    bool Apply(float time, Pose& pose) const;
  };

  Pose PoseOf(std::string_view object, float time) const;
  /// Where in the clip one is after playing it for so long.
  float TimeAfter(float seconds) const { return loop ? Repeat(seconds, length) : std::min(seconds, length); }

  std::string name;
  float length = 1;
  bool loop = false;
  std::string next;  ///< Follows when this one has played once.
  std::vector<Track> tracks;
};

/// The states of an animator, each a clip, and what leads from one to another. It starts in the first.
class Animation : public Asset {
public:
  struct Transition {
    std::string to;
    std::string trigger;  ///< Taken when this is set,
    std::string flag;     ///< or while this has the value `is`.
    bool is = true;
    std::string from;  ///< Empty for any other state.
  };

  static void Register(Registry& types);
  void OnLoaded() override;

  /// Throws when there is none of that name.
  const AnimationClip& Clip(std::string_view clipName) const;

  std::vector<AnimationClip> clips;
  std::vector<Transition> transitions;
  float fade = 0.15f;  ///< Seconds that a transition takes.
};

}  // namespace engine
