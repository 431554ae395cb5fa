/*
 * Plays an animation's clips on a tree of objects. On creation each track is bound either to a
 * limb, whose resting place is noted, or to a reflected member. Every frame an active animator
 * takes at most one transition, moves its clocks on and writes the blended pose. Triggers and
 * flags wait in `parameters` until that step reads them.
 */
#include "engine/animation/Animator.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/reflection/Registry.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// "Member" is the object's own, and "Type.Member" that of one of its components.
std::pair<Value, const Member*> FindMember(SceneObject& object, const std::string& path) {
  const std::size_t dot = path.find('.');
  if (dot == std::string::npos) return {object, object.GetType().FindMember(path)};
  for (const auto& component : object.Components()) {
    const Type& type = component->GetType();
    // The first component of that type decides, even if it lacks the member; the null member then
    // makes `Bind` throw.
    if (type.ShortName() == path.substr(0, dot)) return {*component, type.FindMember(path.substr(dot + 1))};
  }
  return {};
}

}  // namespace

void Animator::Register(Registry& types) {
  types.Class<Animator, Component>("engine.Animator")
      .Field("animation", &Animator::animation)
      .Field("speed", &Animator::speed)
      .Field("unscaledTime", &Animator::unscaledTime)
      .Property("State", &Animator::State)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("Play", [](Animator& self, const std::string& state) { self.Play(state); });
  World::Instance().AddSystem(World::Phase::Animation, AdvanceAll);
}

void Animator::AdvanceAll() {
  // A driven member may switch animators on and off, so this goes over a copy.
  for (Animator* animator : std::vector(Roster<Animator>::All())) {
    // Checked at its turn, because an animator earlier in the pass may have switched this one off.
    if (!animator->IsActiveAndEnabled() || !animator->animation) continue;
    Guarded([animator] {
      animator->Advance(animator->speed * (animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
    });
  }
}

// Binds the tracks of all clips up front, so resting places are read before this animator moves
// anything. The animation must be set by then.
void Animator::OnCreate() {
  if (!animation) return;
  for (const AnimationClip& clip : animation->clips) {
    for (const AnimationClip::Track& track : clip.tracks) Bind(track);
  }
}

void Animator::OnEnable() { Roster<Animator>::Join(this); }

void Animator::OnDisable() {
  Roster<Animator>::Leave(this);
  // With no clip playing, `Current()` falls back to the first one. Limbs stay bound and keep their
  // original resting places.
  playing = fading = {};
  parameters.clear();
}

void Animator::Bind(const AnimationClip::Track& track) {
  // Models that share an animation need not all have every limb.
  SceneObject* object = track.object == "self" ? &Owner() : Owner().Find(track.object);
  if (!object) return;

  // A trial run on a throwaway pose tells whether the track moves the object or drives a member.
  if (Pose unused; !track.Apply(0, unused)) {
    const auto [target, member] = FindMember(*object, track.drives);
    if (!member)
      throw std::runtime_error(fmt::format("{} has no {} to animate", object->Path(), track.drives));
    members.push_back({&track, target, member});
    return;
  }
  // Tracks with the same path share one limb, so its resting place is recorded once.
  auto limb = std::ranges::find(limbs, track.object, &Limb::path);
  if (limb == limbs.end()) {
    limb = limbs.insert(
        limb, {track.object, object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
  }
  // Only what some clip drives is written later; an object that is merely turned keeps the
  // position others give it.
  limb->moves |= track.drives.starts_with("position");
  limb->turns |= track.drives.starts_with("rotation");
  limb->scales |= track.drives.starts_with("scale");
}

bool Animator::GetBool(const std::string& name) const {
  const auto found = parameters.find(name);
  // A name never set reads as false and is not added to the map.
  return found != parameters.end() && found->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  // Looked up first, so an unknown state throws with the playback unchanged.
  const AnimationClip& clip = animation->Clip(state);
  playing = {&clip, normalizedTime * clip.length};
  fading = {};
}

void Animator::CrossFade(const std::string& state, float share) {
  CrossFadeSeconds(state, share * Current().length);
}

void Animator::CrossFadeSeconds(const std::string& state, float seconds) {
  // Saved before `Play`, which overwrites the playback and clears any fade. A fade already under
  // way is dropped, and the new one starts from the current state alone.
  const Playback left{&Current(), playing.time};
  Play(state);
  fading = left;
  fadeLength = seconds;
}

void Animator::Advance(float seconds) {
  TakeTransition();
  playing.time += seconds;
  fading.time += seconds;
  // Must come before `Apply`, which divides by `fadeLength`: a fade of zero seconds ends here and
  // never gets that far.
  if (playing.time >= fadeLength) fading = {};
  Apply();
}

void Animator::TakeTransition() {
  const AnimationClip& clip = Current();
  // Earlier transitions take precedence. One with a trigger ignores its flag, and a flag never set
  // satisfies `is` = false.
  for (const auto& [to, trigger, flag, is, from] : animation->transitions) {
    if (!from.empty() && from != clip.name) continue;
    if (trigger.empty() ? GetBool(flag) != is : !GetBool(trigger)) continue;
    // Spent even when it leads to the current state, which then plays on without restarting while
    // the search continues.
    if (!trigger.empty()) ResetTrigger(trigger);
    if (to != clip.name) return CrossFadeSeconds(to, animation->fade);
  }
  // `playing.time` is not wrapped, so a looping clip with a `next` also leaves after one round.
  if (!clip.next.empty() && playing.time >= clip.length) CrossFadeSeconds(clip.next, animation->fade);
}

void Animator::Apply() {
  const AnimationClip& clip = Current();
  const float time = clip.TimeAfter(playing.time);
  for (const Limb& limb : limbs) {
    if (!limb.object) continue;
    Pose pose = clip.PoseOf(limb.path, time);
    Quat turn = Euler(pose.rotation);
    if (fading.clip) {
      const Pose old = fading.clip->PoseOf(limb.path, fading.clip->TimeAfter(fading.time));
      // With a fade of 0.15 seconds, 0.06 seconds in gives a share of 0.4. The old clip's clock
      // runs on, so it keeps moving as it fades.
      const float share = playing.time / fadeLength;
      pose.position = Lerp(old.position, pose.position, share);
      pose.scale = Lerp(old.scale, pose.scale, share);
      turn = glm::slerp(Euler(old.rotation), turn, share);
    }
    // Built from the resting place rather than the current one, or the offsets would pile up frame
    // after frame.
    if (limb.moves) limb.object->SetLocalPosition(limb.position + pose.position);
    if (limb.turns) limb.object->SetLocalRotation(limb.rotation * turn);
    if (limb.scales) limb.object->SetLocalScale(limb.scale * pose.scale);
  }
  for (const auto& [track, target, member] : members) {
    // `members` holds the tracks of every clip, so the address tells whether this one belongs to
    // the current clip. Members are not blended: they take the new clip's value at once, and keep
    // their last one when it does not drive them.
    const bool inClip = track >= clip.tracks.data() && track < clip.tracks.data() + clip.tracks.size();
    if (inClip && !target.IsNone()) member->Set(target, track->curve.Evaluate(time));
  }
}

}  // namespace engine
