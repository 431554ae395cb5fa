/*
 * Simulates particles in world space and draws them as one mesh of quads. Each late update moves
 * the living particles, emits new ones and then checks whether this system and those below it have
 * run dry. `emitting` says whether more particles are due, while `playing` lasts until the last
 * one is gone and OnStopped is raised.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace engine {

void ParticleSystem::Register(Registry& types) {
  ParticleEffect::Register(types);
  types.Class<ParticleSystem, Component, ParticleEffect>("engine.ParticleSystem")
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("unscaledTime", &ParticleSystem::unscaledTime)
      .Field("sortingOrder", &ParticleSystem::sortingOrder)
      .Property("ParticleCount", &ParticleSystem::ParticleCount)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop);
}

// One generator with a fixed seed serves all systems, so those created in the same order get the
// same seeds in every run.
std::uint64_t ParticleSystem::NextSeed() {
  static platform::Random seeds(1);
  return seeds.Next();
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Start();
}

// With `playing` cleared, OnLateUpdate does not raise OnStopped for a system that is cut short
// like this.
void ParticleSystem::OnDisable() {
  particles.clear();
  playing = emitting = false;
}

// Particles from an earlier run are kept and live on beside the new ones.
void ParticleSystem::Start() {
  playing = emitting = true;
  time = owed = 0;
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
  // `playing` stays set, so that OnLateUpdate can still raise OnStopped once the last particle is
  // gone.
  for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::OnLateUpdate() {
  const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  // Moving comes before emitting, so that new particles are first drawn where they were emitted,
  // at age 0.
  Move(seconds);
  if (emitting) EmitFor(seconds);
  if (!playing || IsBusy()) return;
  if (std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsBusy)) return;
  // Cleared before the event, so that a listener can call Play again without having it undone.
  playing = false;
  OnStopped.Raise();
}

// Splits the frame where the effect ends, so that a loop keeps its timing. With a duration of 1, a
// time of 0.9 and 0.3 seconds to go, the first pass emits for 0.1 and wraps to 0, and the second
// emits for 0.2.
void ParticleSystem::EmitFor(float seconds) {
  while (emitting && seconds > 0) {
    const float left = duration - time;
    const float step = std::min(seconds, left);
    for (const Burst& burst : bursts) {
      // The end is excluded, so a burst on the border of two steps goes off once, in the later
      // one.
      if (burst.time >= time && burst.time < time + step) EmitBurst(burst.count);
    }
    // At a rate of 50, a step of 0.03 seconds owes 1.5 particles: one is emitted now and 0.5 is
    // carried over.
    owed += rate * step;
    Emit(static_cast<int>(owed), Owner().Position());
    owed -= std::floor(owed);

    time += step;
    if (seconds >= left) {
      time = 0;
      // A loop without a duration would take steps of 0 and never use up `seconds`, so it ends
      // instead.
      emitting = loop && duration > 0;
    }
    seconds -= step;
  }
}

void ParticleSystem::EmitBurst(int count) {
  Emit(count, Owner().ToWorld(Within(scatter)));
  if (scatter == Vec3(0)) return;
  const Color color = AnyColor();
  // Emit appends, so the burst is the last `count` particles.
  for (int i = 1; i <= count; ++i) particles[particles.size() - i].color = color;
}

void ParticleSystem::Emit(int count, Vec3 position) {
  // Keeps the object's turn and scale but drops its position, since `position` is already in world
  // space. The particle's size follows the scale of the x axis.
  const glm::mat3 axes(Owner().WorldMatrix());
  for (int i = 0; i < count; ++i) {
    // Slices of a sphere with equal height have equal area, so an even height and an even bearing
    // give evenly spread directions.
    const float height = Within(Vec2(-1, 1));
    const float bearing = Within(Vec2(0, 2 * Pi));
    const float radius = std::sqrt(1 - height * height);
    const Vec3 direction =
        Normalized(Vec3(std::cos(bearing) * radius, height, std::sin(bearing) * radius) * spread);
    particles.push_back({.position = position + axes * Within(box),
                         .velocity = axes * (direction * Within(speed) + velocity),
                         .color = AnyColor(),
                         .size = Within(size) * length(axes[0]),
                         .angle = spin == 0 ? 0 : bearing,
                         .spin = glm::radians(Within(Vec2(-spin, spin))),
                         .lifetime = Within(lifetime)});
  }
}

void ParticleSystem::Move(float seconds) {
  if (particles.empty()) return;
  const float fall = gravity * length(Owner().WorldMatrix()[1]) * seconds;
  // Exponential decay makes the loss independent of the frame rate: two steps of 0.01 keep as much
  // as one of 0.02.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.velocity = (particle.velocity - Up * fall) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Vec3 ParticleSystem::Within(Vec3 extent) {
  return (Vec3{chance.Value(), chance.Value(), chance.Value()} - 0.5f) * extent;
}

Color ParticleSystem::AnyColor() { return colors.at(chance.Range(0, static_cast<int>(colors.size()))); }

bool ParticleSystem::IsSeenBy(const Camera* camera) const {
  if (particles.empty() || !IsActiveAndEnabled()) return false;
  // Without a camera, only objects on the overlay layer are drawn.
  return camera ? camera->Shows(Owner()) : Owner().Layer() == OverlayLayer();
}

void ParticleSystem::Draw(View& view) {
  const Quat facing = view.camera ? view.camera->Owner().Rotation() : NoRotation;
  const Vec3 right = flat ? Right : facing * Right;
  const Vec3 up = flat ? Forward : facing * Up;

  MeshData data;
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    // `arm` is one edge of the turned quad and (-arm.y, arm.x) the other. At angle 0 and a final
    // size of 2 it is (2, 0), which puts the corners 1 to either side of the centre.
    const Vec2 arm = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.size *
                     sizeOverLife.Evaluate(life);
    const auto [r, g, b, a] = particle.color;
    const glm::u8vec4 color(ToByte(r), ToByte(g), ToByte(b), ToByte(a * alphaOverLife.Evaluate(life)));
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      const Vec2 corner = arm * (uv.x - 0.5f) + Vec2(-arm.y, arm.x) * (uv.y - 0.5f);
      // Sprite and blending travel with the vertices, so that different effects can share one
      // material.
      data.vertices.push_back({.position = particle.position + right * corner.x + up * corner.y,
                               .color = color,
                               .uv = uv,
                               .uv2 = {static_cast<float>(sprite), additive}});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
  }
  quads.SetData(std::move(data));
  Renderer::Current()->Draw(quads, Assets::Load<Material>("materials/particle"));
}

}  // namespace engine
