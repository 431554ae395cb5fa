/*
 * Owns the two hidden roots, one for the current scene and one for kept objects, and runs the
 * frame over everything below them. Step goes through the phases in a fixed order and leaves
 * destruction and the scene change to the end, when updates and drawing are over. Enabled
 * components wait in `arriving` until RunStarts moves them to `updating`, the sorted list that
 * both update passes walk.
 */
#include "engine/scene/World.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace engine {

World& World::Instance() {
  // Never destroyed: Clear takes the objects down in good order, while the platform is still there.
  static auto* world = new World;
  return *world;
}

World::World() {
  // Set by hand, because RefreshActive would find no parent and switch them off. Every other
  // object's state derives from these two.
  for (SceneObject* top : {&scene, &kept}) top->isTop = top->active = true;
}

void World::AddSystem(Phase phase, std::function<void()> system) {
  systems[phase].push_back(std::move(system));
}

void World::Step() {
  if (paused) return;
  AdvanceTime();
  Guarded([] { platform::Current().Poll(); });
  Input::BeginFrame();
  RunSystems(Phase::Input);
  RunStarts();
  RunUpdates(&Component::OnUpdate, &Component::updates);
  scheduler::ResumeDue();
  RunSystems(Phase::Tweens);
  RunSystems(Phase::Animation);
  RunStarts();  // Nothing is drawn before it has started.
  RunUpdates(&Component::OnLateUpdate, &Component::lateUpdates);
  RunSystems(Phase::Layout);
  RunSystems(Phase::Draw);
  scheduler::ResumeEndOfFrame();
  DestroyDoomed();
  try {
    ChangeScene();
  } catch (const std::exception& error) {
    ReportUncaught(error);
    loadFailure = error.what();
  }
}

void World::AdvanceTime() {
  const double clock = platform::Current().clock->Monotonic();
  const double passed = lastClock ? std::max(clock - *lastClock, 0.0) : 1.0 / 60;
  // A long stall must not become one huge step. After 2 seconds the frame counts as 1/3, or as
  // 1/60 right after a pause, while Real() still advances by the full 2.
  const double frame = std::exchange(justResumed, false) ? std::min(passed, 1.0 / 60)
                                                         : std::min<double>(passed, Time::LongestFrame);
  const double gameFrame = Time::holds > 0 ? 0 : frame * Time::scale;
  lastClock = clock;
  ++Time::frame;
  Time::real += passed;
  Time::now += gameFrame;
  Time::unscaledDelta = static_cast<float>(frame);
  Time::delta = static_cast<float>(gameFrame);
}

void World::RunSystems(Phase phase) {
  for (const auto& system : systems[phase]) Guarded(system);
}

void World::RunStarts() {
  // Components leave the list here and not while RunUpdates walks it. One that is running but
  // wants neither update is dropped as well.
  std::erase_if(updating, [](const Handle<Component>& component) {
    if (component && component->running && (component->updates || component->lateUpdates)) return false;
    if (component) component->onFrameList = false;
    return true;
  });

  const auto orderOf = [](const Handle<Component>& component) { return component->executionOrder; };
  // An OnStart may enable further components; they land in `arriving` and get their turn in
  // another round of this same call.
  while (!arriving.empty()) {
    std::vector<Handle<Component>> batch = std::exchange(arriving, {});
    std::erase(batch, nullptr);
    std::ranges::stable_sort(batch, {}, orderOf);
    for (const Handle<Component>& component : batch) {
      component->onFrameList = component->running;
      if (!component->running) continue;
      // Goes behind those of equal order: a new 0 among 0, 0, 5 becomes the third. Equal
      // components thus update in the order they arrived.
      updating.insert(std::ranges::upper_bound(updating, component->executionOrder, {}, orderOf), component);
      if (!std::exchange(component->startRan, true)) Guarded([&] { component->OnStart(); });
    }
  }
}

void World::RunUpdates(void (Component::*update)(), bool Component::*wanted) {
  for (Component* component : updating) {
    // Checked just before each call, as an earlier component's update may have stopped this one.
    if (component->running && component->*wanted) Guarded([&] { (component->*update)(); });
  }
}

void World::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  justResumed = !value;
  std::vector<Component*> components = FindAll<Component>();
  std::ranges::stable_sort(components, {}, &Component::executionOrder);
  for (Component* component : components) {
    if (component->lifeStage == Component::Stage::Created)
      Guarded([&] { component->OnApplicationPause(value); });
  }
}

void World::DestroyDoomed() {
  // What is destroyed may doom others from its last calls, so this repeats until a round adds
  // nothing. A null victim fails both casts and is skipped.
  while (!doomed.empty()) {
    for (Object* victim : std::exchange(doomed, {})) {
      if (auto* object = dynamic_cast<SceneObject*>(victim)) {
        DestroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(victim)) {
        component->SetEnabled(false);
        Retire(*component);
        std::erase_if(component->owner->components, [&](auto& each) { return each.get() == component; });
      }
    }
  }
}

void World::DestroyNow(SceneObject& object) {
  object.SetActive(false);
  for (Component* component : object.GetAllInChildren<Component>(Search::All)) Retire(*component);
  // Nobody takes the returned pointer, so this frees the object and its whole branch.
  object.Detach();
}

void World::Retire(Component& component) {
  // OnDestroy pairs with creation: a component that was never created gets no call, and a second
  // Retire finds Destroyed and makes none either.
  if (std::exchange(component.lifeStage, Component::Stage::Destroyed) == Component::Stage::Created) {
    Guarded([&] { component.OnDestroy(); });
  }
  component.StopAllRoutines();
}

void World::Empty(SceneObject& top) {
  // Everything is disabled, then told of its end, and only then freed, so that each object can still
  // reach the others. Whatever is made meanwhile stays inactive and goes with them.
  top.active = false;
  // With the top switched off, its roots and all below them turn inactive; the other top's roots
  // find nothing changed.
  for (SceneObject* root : Roots()) root->RefreshActive();
  for (Component* component : top.GetAllInChildren<Component>(Search::All)) Retire(*component);
  while (!top.children.empty()) top.children.back()->Detach();
  top.active = true;
}

void World::Clear() {
  load.reset();
  Empty(scene);
  Empty(kept);
}

void World::LoadScene(std::string name) {
  LoadSceneAsync(std::move(name));
  // Overrides the later frame that LoadSceneAsync has just set. Asked for in frame 10, this scene
  // loads at the end of frame 10, an asynchronous one at the end of 11.
  loadFrame = Time::Frame();
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string name) {
  loadFrame = Time::Frame() + 1;
  // There is one pending load, so a new request replaces the one before it.
  return load = std::make_shared<SceneLoad>(SceneLoad{.scene = std::move(name)});
}

void World::ChangeScene() {
  if (!load || Time::Frame() < loadFrame || (load->ready && !load->allowActivation)) return;
  // Taken out first: a scene that cannot be loaded is reported once, and the current one stays.
  const std::shared_ptr<SceneLoad> next = std::exchange(load, nullptr);
  // A scene may share its short name with its map.
  const Template* inFolder = Assets::Find<Template>("scenes/" + next->scene);
  const Template& content = inFolder ? *inFolder : Assets::Load<Template>(next->scene);
  next->ready = true;
  // Loaded but held back: the request is put back with `ready` set, and the check at the top waits
  // until activation is allowed.
  if (!next->allowActivation) {
    load = next;
    return;
  }
  Empty(scene);
  sceneName = next->scene;
  next->done = true;
  Instantiate(content.Root());
  OnSceneLoaded.Raise(sceneName);
}

std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> roots;
  for (const SceneObject* top : {&scene, &kept}) {
    for (const auto& root : top->children) roots.push_back(root.get());
  }
  return roots;
}

SceneObject* World::FindObject(std::string_view path) const {
  SceneObject* found = scene.Find(path);
  return found ? found : kept.Find(path);
}

}  // namespace engine
