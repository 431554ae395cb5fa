#pragma once

#include <string>
#include <vector>

#include "city/walkers/BakedAnimationData.h"
#include "engine/render/MeshRenderer.h"

/// Plays a baked animation by telling the shader which row to read. A clip name that does not exist is logged
/// and changes nothing.
class BakedAnimator : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// Starts over in the default clip.
  void WakeUp();
  /// For a model that is shown without playing.
  void ShowFirstFrame();

  void SetTrigger(const ClipData* clipData);
  /// A looping clip that is playing is not restarted.
  void SetTrigger(std::string_view clipName);
  void ResetTrigger(std::string_view /*clipName*/) {}
  void SetAnimation(std::string_view clipName, float deltaFrame);
  /// Plays the clips one after another and stays in the last; ignored while one of them is playing.
  void SetTriggerSequence(std::vector<std::string> clipNames);
  void Play(std::string_view clipName, int layer, float normalizedTime);

  const ClipData* CurrentClipData() const { return currentClipData; }
  float DeltaFrame() const { return currentClipData ? currentFrame - currentClipData->frameStart : 0; }
  bool GetCurrentAnimatorStateInfoIsName(std::string_view clipName) const;
  float GetClipDuration(std::string_view clipName) const;

  float speed = 1;

private:
  void OnEnable() override { WakeUp(); }
  void OnDisable() override { sequenceRoutine.Stop(); }
  void OnUpdate() override;

  engine::Routine PlayInTurn(std::vector<std::string> clipNames);
  const ClipData* Find(std::string_view clipName) const;
  bool IsUnderWay(std::string_view clipName) const;
  void Begin(const ClipData& clip);
  void Dress();
  void ShowRow(float row);

  engine::Handle<BakedAnimationData> bakedData;
  engine::Handle<engine::MeshRenderer> meshRenderer;
  std::vector<engine::Handle<engine::Material>> materials;
  const ClipData* currentClipData = nullptr;
  float currentFrame = 0;
  engine::RoutineHandle sequenceRoutine;
};
