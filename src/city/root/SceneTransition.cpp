/*
 * Changes scenes behind a loading screen that itself survives the change. LoadScene starts a
 * routine that raises the screen, loads in the background and then lets the new scene activate.
 * The routine ends with the loading flag still set, so further requests are ignored until
 * SetLoading(false) is called.
 */
#include "city/root/SceneTransition.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

void SceneTransition::Register(engine::Registry& types) {
  types.Class<SceneTransition, engine::Component>("SceneTransition")
      .Field("visual", &SceneTransition::visual)
      .Field("minDuration", &SceneTransition::minDuration)
      .Property("Instance", &SceneTransition::Instance)
      .Property("Loading", &SceneTransition::Loading)
      .Method("LoadScene", &SceneTransition::LoadScene);
}

SceneTransition* SceneTransition::Instance() {
  if (instance) return instance;
  if (auto* found = engine::World::Instance().Find<SceneTransition>()) found->BecomeInstance();
  return instance;
}

void SceneTransition::OnCreate() {
  if (!instance) BecomeInstance();
  // Also right when Instance has already adopted this object: only a second one goes.
  if (instance != this) Owner().Destroy();
}

void SceneTransition::BecomeInstance() {
  instance = this;
  Owner().KeepAcrossScenes();
  SetLoading(false);
}

void SceneTransition::SetLoading(bool value) {
  loading = value;
  visual->SetActive(value);
}

void SceneTransition::LoadScene(std::string sceneName) {
  if (!loading) StartRoutine(Load(std::move(sceneName)));
}

engine::Routine SceneTransition::Load(std::string sceneName) {
  SetLoading(true);
  const auto load = engine::World::Instance().LoadSceneAsync(std::move(sceneName));
  // Holds a finished scene back until the minimum has passed: with 2 seconds, a scene ready after
  // 0.5 still waits another 1.5.
  load->allowActivation = false;
  const double start = engine::Time::Real();
  while (!load->ready || engine::Time::Real() - start < minDuration) co_await engine::NextFrame();
  load->allowActivation = true;
}
