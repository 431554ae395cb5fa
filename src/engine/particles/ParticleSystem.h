#pragma once

#include <vector>

#include "engine/particles/ParticleEffect.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "platform/Random.h"

namespace engine {

/// Plays a ParticleEffect. Particles stay where they were emitted when the object moves on, and vanish when
/// it is deactivated. Playing and stopping reach the systems below it too.
class ParticleSystem : public Component, public ParticleEffect, private Drawable {
public:
  static void Register(Registry& types);

  /// Emits from the effect's start.
  void Play();
  /// Ends emission; the particles live out their lives.
  void Stop();
  /// Emits at once, around a point of the world, whether or not it is playing.
  void Emit(int count, Vec3 position);
  /// From Play until the last particle here and below is gone.
  bool IsPlaying() const { return playing; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  bool playOnEnable = true;
  bool unscaledTime = false;
  int sortingOrder = -1;  ///< Under the canvases.
  Event<> OnStopped;

private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0;
  };

  static std::uint64_t NextSeed();
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  bool IsSeenBy(const Camera* camera) const override;
  int SortingOrder() const override { return sortingOrder; }
  void Draw(View& view) override;

  void Start();
  void EmitFor(float seconds);
  void EmitBurst(int count);
  void Move(float seconds);
  bool IsBusy() const { return emitting || !particles.empty(); }
  float Within(Vec2 range) { return chance.Range(range.x, range.y); }
  Vec3 Within(Vec3 extent);
  Color AnyColor();

  platform::Random chance{NextSeed()};  ///< Its own, so that a new effect does not change the game's luck.
  std::vector<Particle> particles;
  Mesh quads{MeshData()};
  bool playing = false;
  bool emitting = false;
  float time = 0;
  float owed = 0;  ///< The fraction of a particle that the rate has yet to emit.
};

}  // namespace engine
