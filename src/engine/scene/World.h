#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

/// A scene on its way in. It replaces the current one at the end of the first frame in which it is
/// both ready and allowed to.
struct SceneLoad {
  std::string scene;
  bool allowActivation = true;
  bool ready = false;  ///< Its assets are in memory.
  bool done = false;
};

/// Every live object, and the frame that drives them.
class World {
public:
  /// The places in a frame where other parts of the engine do their work. A frame is: Input, start,
  /// update, routines, Tweens, Animation, late update, Layout, Draw, end-of-frame routines,
  /// destruction, scene change.
  enum class Phase { Input, Tweens, Animation, Layout, Draw };

  static World& Instance();

  /// For the life of the process; systems of one phase run in the order they were added.
  void AddSystem(Phase phase, std::function<void()> system);
  /// Polls the platform and runs one frame, of the length that its clock gives. Nothing while paused.
  void Step();

  bool Paused() const { return paused; }
  /// Tells every active component; a repeat is ignored.
  void SetPaused(bool value);
  /// Asks whoever runs the frames to close the game.
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }
  /// Destroys every object, kept ones too. Not from inside a frame.
  void Clear();

  /// Changes scene at the end of the frame. Naming the current scene reloads it.
  void LoadScene(std::string name);
  /// Loads after the next frame has been shown; hold it with `allowActivation`.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name);
  const std::string& SceneName() const { return sceneName; }
  Event<const std::string&> OnSceneLoaded;
  /// Set once a scene could not be loaded, to the reason.
  const std::optional<std::string>& LoadFailure() const { return loadFailure; }

  /// The objects at the top: the scene's, then the kept ones.
  std::vector<SceneObject*> Roots() const;
  /// The first object, active or not, whose path ends in `path`.
  SceneObject* FindObject(std::string_view path) const;
  template <class T>
  T* Find(Search search = Search::Active) const {
    T* found = scene.GetInChildren<T>(search);
    return found ? found : kept.GetInChildren<T>(search);
  }
  template <class T>
  std::vector<T*> FindAll(Search search = Search::Active) const {
    std::vector<T*> all = scene.GetAllInChildren<T>(search);
    for (T* found : kept.GetAllInChildren<T>(search)) all.push_back(found);
    return all;
  }

private:
  friend class Component;
  friend class SceneObject;
  friend SceneObject& Instantiate(const SceneObject& original, SceneObject* parent);

  World();
  void AdvanceTime();
  void RunSystems(Phase phase);
  void RunStarts();
  void RunUpdates(void (Component::*update)(), bool Component::*wanted);
  void DestroyDoomed();
  void DestroyNow(SceneObject& object);
  static void Retire(Component& component);
  void Empty(SceneObject& top);
  void ChangeScene();

  SceneObject scene{"Scene"};
  SceneObject kept{"Kept"};
  std::string sceneName;
  std::shared_ptr<SceneLoad> load;
  std::optional<std::string> loadFailure;
  std::int64_t loadFrame = 0;  ///< The first frame at whose end `load` may begin.

  std::map<Phase, std::vector<std::function<void()>>> systems;
  std::vector<Handle<Component>> arriving;  ///< Enabled, and not yet in `updating`.
  std::vector<Handle<Component>> updating;
  std::vector<Handle<Object>> doomed;
  std::optional<double> lastClock;
  bool paused = false;
  bool justResumed = false;
  bool quitRequested = false;
};

}  // namespace engine
