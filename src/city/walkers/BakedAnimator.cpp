/*
 * Plays clips by moving currentFrame, a row of the pose texture, and handing it to the shader
 * through the renderer's block. Triggers choose the clip and its first row, and OnUpdate shows the
 * row and then advances it. A sequence is a routine that watches currentFrame and begins the next
 * clip when one has ended, so whatever starts a clip through SetTrigger stops the sequence first.
 */
#include "city/walkers/BakedAnimator.h"

#include <algorithm>

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "platform/Log.h"

namespace {

// At speed 1, a frame of 1/30 second moves on by two rows.
constexpr float rowsPerSecond = 60;

}  // namespace

void BakedAnimator::Register(engine::Registry& types) {
  types.Class<BakedAnimator, engine::Component>("BakedAnimator")
      .Field("bakedData", &BakedAnimator::bakedData)
      .Field("meshRenderer", &BakedAnimator::meshRenderer)
      .Field("materials", &BakedAnimator::materials)
      .Field("speed", &BakedAnimator::speed);
}

void BakedAnimator::WakeUp() {
  bakedData->CacheDict();
  Dress();
  SetTrigger(bakedData->DefaultClip());
  // Shown at once, without waiting for the first update.
  ShowRow(currentFrame);
}

void BakedAnimator::ShowFirstFrame() {
  Dress();
  const ClipData* clip = bakedData->DefaultClip();
  ShowRow(clip ? clip->frameStart : 0);
}

void BakedAnimator::Dress() {
  meshRenderer->mesh = &bakedData->Mesh();
  const auto give = [this](engine::ShaderValues& values) {
    values.SetTexture("_AnimTex", &bakedData->Texture());
    values.Set("_Magnitude", bakedData->Magnitude());
  };
  for (const auto& material : materials) give(material->values);
  give(meshRenderer->block);  // So that models of different magnitudes can share one material.
}

void BakedAnimator::ShowRow(float row) {
  // The shader wants a share of the texture's height: row 30 of 120 gives 0.25.
  meshRenderer->block.Set("_OffsetY", row / bakedData->Texture().Height());
}

void BakedAnimator::OnUpdate() {
  if (!currentClipData) return;
  const ClipData& clip = *currentClipData;
  // Out of sight only the shader value is spared; the frame still advances, so clips and sequences
  // keep their timing.
  if (meshRenderer->IsVisible()) ShowRow(currentFrame);
  currentFrame += speed * clip.speed * engine::Time::Delta() * rowsPerSecond;
  // A loop goes back to its first row and drops the overshoot. Other clips rest exactly on
  // frameEnd, which IsUnderWay and PlayInTurn take as the end.
  if (currentFrame > clip.frameEnd) currentFrame = clip.loop ? clip.frameStart : clip.frameEnd;
}

void BakedAnimator::SetTrigger(const ClipData* clipData) {
  if (!clipData) return platform::log::Error(Owner().Name() + "Invalid clip data!!!");
  // Otherwise a running sequence would later replace this clip with its own next one.
  sequenceRoutine.Stop();
  Begin(*clipData);
}

void BakedAnimator::SetTrigger(std::string_view clipName) {
  // A clip that does not loop starts over, even halfway through.
  if (IsUnderWay(clipName) && currentClipData->loop) return;
  if (const ClipData* clip = Find(clipName)) SetTrigger(clip);
}

void BakedAnimator::SetAnimation(std::string_view clipName, float deltaFrame) {
  SetTrigger(clipName);
  if (!currentClipData) return;
  // Kept within the clip: with rows 10 to 40, an offset of 50 gives 40.
  currentFrame = std::min<float>(currentClipData->frameStart + deltaFrame, currentClipData->frameEnd);
}

void BakedAnimator::SetTriggerSequence(std::vector<std::string> clipNames) {
  if (std::ranges::any_of(clipNames, [this](const std::string& name) { return IsUnderWay(name); })) return;
  sequenceRoutine.Stop();
  sequenceRoutine = StartRoutine(PlayInTurn(std::move(clipNames)));
}

// Takes the names by value, because the routine goes on in later frames, after the caller's list
// may be gone.
engine::Routine BakedAnimator::PlayInTurn(std::vector<std::string> clipNames) {
  for (const std::string& clipName : clipNames) {
    const ClipData* clip = Find(clipName);
    if (!clip) continue;
    // Not SetTrigger, which would stop this very routine.
    Begin(*clip);
    // A looping clip seldom lands on its last row, so coming round again also ends its turn.
    for (float reached = currentFrame; currentFrame < clip->frameEnd;) {
      co_await engine::NextFrame();
      // With rows 0 to 30, a step from 29.5 to 30.5 wraps to 0, which is less than 29.5 and ends
      // the turn. The clip is compared because Play can change it without stopping the sequence.
      if (clip == currentClipData && clip->loop && currentFrame < reached) break;
      reached = currentFrame;
    }
  }
}

void BakedAnimator::Play(std::string_view clipName, int /*layer*/, float normalizedTime) {
  const ClipData* clip = Find(clipName);
  if (!clip) return;
  currentClipData = clip;
  // 0 is the first row and 1 the last: for rows 10 to 50, 0.25 gives row 20.
  currentFrame = engine::Lerp<float>(clip->frameStart, clip->frameEnd, normalizedTime);
}

bool BakedAnimator::GetCurrentAnimatorStateInfoIsName(std::string_view clipName) const {
  return currentClipData && currentClipData->name == clipName;
}

float BakedAnimator::GetClipDuration(std::string_view clipName) const {
  const ClipData* clip = Find(clipName);
  return clip ? clip->duration : 0;
}

const ClipData* BakedAnimator::Find(std::string_view clipName) const {
  const ClipData* clip = bakedData->GetClipData(clipName);
  if (!clip) platform::log::Error("Invalid clip name!!!");
  return clip;
}

bool BakedAnimator::IsUnderWay(std::string_view clipName) const {
  // A clip resting on its last row no longer counts, so it can be triggered again.
  return GetCurrentAnimatorStateInfoIsName(clipName) && currentFrame < currentClipData->frameEnd;
}

void BakedAnimator::Begin(const ClipData& clip) {
  currentClipData = &clip;
  currentFrame = clip.frameStart;
}
