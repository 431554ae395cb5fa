#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays an Animation on its object and those below it. Disabling it freezes them and returns it to the
/// first state. Naming a state that does not exist throws.
class Animator : public Component {
public:
  static void Register(Registry& types);

  /// Stays set until a transition takes it.
  void SetTrigger(const std::string& name) { SetBool(name, true); }
  void ResetTrigger(const std::string& name) { SetBool(name, false); }
  void SetBool(const std::string& name, bool value) { parameters[name] = value; }
  bool GetBool(const std::string& name) const;
  /// Every trigger and flag that has been set or reset.
  const std::map<std::string, bool>& Parameters() const { return parameters; }

  void Play(const std::string& state, float normalizedTime = 0);
  /// Blends into a state over a share of the current one's length.
  void CrossFade(const std::string& state, float share);
  void CrossFadeSeconds(const std::string& state, float seconds);

  const std::string& State() const { return Current().name; }
  /// How many times the current state has played; the fraction tells how far it is through this one.
  float NormalizedTime() const { return playing.time / Current().length; }

  Handle<Animation> animation;
  float speed = 1;
  bool unscaledTime = false;

private:
  struct Playback {
    const AnimationClip* clip = nullptr;
    float time = 0;
  };
  /// An object that some clip moves, and where it rests.
  struct Limb {
    std::string path;
    Handle<SceneObject> object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    bool moves = false;
    bool turns = false;
    bool scales = false;
  };
  struct DrivenMember {
    const AnimationClip::Track* track;
    Value target;
    const Member* member;
  };

  static void AdvanceAll();
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  const AnimationClip& Current() const { return playing.clip ? *playing.clip : animation->clips.front(); }
  void Bind(const AnimationClip::Track& track);
  void Advance(float seconds);
  void TakeTransition();
  void Apply();

  std::map<std::string, bool> parameters;
  Playback playing;
  Playback fading;  ///< The state being left.
  float fadeLength = 0;
  std::vector<Limb> limbs;
  std::vector<DrivenMember> members;
};

}  // namespace engine
