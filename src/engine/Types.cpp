/*
 * Registers the engine's types by calling each one's own `Register`, with the base classes ahead
 * of what is built on them.
 */
#include "engine/Types.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/MathTypes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Widgets.h"

namespace engine {

void RegisterEngineTypes(Registry& types) {
  types.Class<Object>("engine.Object");
  RegisterMathTypes(types);

  SceneObject::Register(types);
  Component::Register(types);
  CallList::Register(types);
  Tween::Register(types);

  // Has to precede `Template` below and `Animation` further down, which both name `Asset` as their
  // base.
  Asset::Register(types);
  types.Class<Template, Asset>("engine.Template");

  AudioClip::Register(types);
  AudioSource::Register(types);

  Texture::Register(types);
  Mesh::Register(types);
  Shader::Register(types);
  ShaderValues::Register(types);
  Material::Register(types);
  MeshRenderer::Register(types);
  Layers::Register(types);
  Camera::Register(types);

  BoxCollider::Register(types);
  Animation::Register(types);
  // Does more than describe the type: it also adds the system that advances animators in the
  // world's animation phase.
  Animator::Register(types);
  ParticleSystem::Register(types);

  RegisterWidgetTypes(types);
}

}  // namespace engine
