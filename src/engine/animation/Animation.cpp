/*
 * Evaluates clips into poses and checks an animation's data when it is loaded. A pose starts out
 * neutral and each matching track adds its share, leaving it to the animator to combine the result
 * with an object's resting place. The load check lets later lookups by name rely on the states
 * that transitions and clips refer to.
 */
#include "engine/animation/Animation.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/reflection/Registry.h"

namespace engine {

bool AnimationClip::Track::Apply(float time, Pose& pose) const {
  if (drives == "scale") {
    pose.scale *= curve.Evaluate(time);
    return true;
  }
  // A pose track ends in its axis, so `Image.Alpha` leaves here. A member whose name happens to
  // end in x, y or z passes, and is turned away by the group check below.
  if (drives.empty() || drives.back() < 'x' || drives.back() > 'z') return false;
  const int axis = drives.back() - 'x';
  // Keeps the dot: `rotation.y` gives the axis 1 and the group `rotation.`.
  const std::string_view group(drives.data(), drives.size() - 1);
  if (group == "position.") {
    // Offsets add up and scales multiply, so tracks on one object combine: `scale` at 2 with
    // `scale.x` at 1.5 gives 3, 2, 2.
    pose.position[axis] += curve.Evaluate(time);
  } else if (group == "rotation.") {
    pose.rotation[axis] += curve.Evaluate(time);
  } else if (group == "scale.") {
    pose.scale[axis] *= curve.Evaluate(time);
  } else {
    return false;
  }
  return true;
}

// An object without tracks in this clip gets the neutral pose, which leaves it at rest.
Pose AnimationClip::PoseOf(std::string_view object, float time) const {
  Pose pose;
  for (const Track& track : tracks) {
    if (track.object == object) track.Apply(time, pose);
  }
  return pose;
}

void Animation::Register(Registry& types) {
  using Track = AnimationClip::Track;
  types.Class<Track>("engine.AnimationClip.Track")
      .Field("object", &Track::object)
      .Field("drives", &Track::drives)
      .Field("curve", &Track::curve);
  types.Class<AnimationClip>("engine.AnimationClip")
      .Field("name", &AnimationClip::name)
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("next", &AnimationClip::next)
      .Field("tracks", &AnimationClip::tracks);
  types.Class<Transition>("engine.Animation.Transition")
      .Field("to", &Transition::to)
      .Field("trigger", &Transition::trigger)
      .Field("flag", &Transition::flag)
      .Field("is", &Transition::is)
      .Field("from", &Transition::from);
  types.Class<Animation, Asset>("engine.Animation")
      .Field("clips", &Animation::clips)
      .Field("transitions", &Animation::transitions)
      .Field("fade", &Animation::fade);
}

void Animation::OnLoaded() {
  // The first clip is the starting state, so there must be one.
  if (clips.empty()) throw std::runtime_error("An animation needs a clip");
  for (const AnimationClip& clip : clips) {
    // Playback time is divided by the length to tell how far a clip has played.
    if (clip.length <= 0) throw std::runtime_error(fmt::format("The clip {} has no length", clip.name));
    // Called only because it throws for an unknown name; the result is not needed.
    if (!clip.next.empty()) Clip(clip.next);
  }
  for (const Transition& transition : transitions) {
    Clip(transition.to);
    if (!transition.from.empty()) Clip(transition.from);
  }
}

// The first clip wins if two share a name. Animators keep pointers to the clips and their tracks,
// so `clips` must not change while they play.
const AnimationClip& Animation::Clip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
  if (found == clips.end()) throw std::runtime_error(fmt::format("{} has no clip {}", name, clipName));
  return *found;
}

}  // namespace engine
