#include "core/pooling/PoolingMaster.h"

#include <deque>
#include <list>
#include <string>
#include <utility>

#include "core/pooling/PoolComponents.h"
#include "core/scheduling/Extensions.h"
#include "core/wex/CLog.h"
#include "core/wex/Utilities.h"

namespace wex::pooling {
namespace {

using engine::SceneObject;

constexpr std::string_view logTag = "PoolingMaster";

struct PoolSession {
  PrefabProfile profile;
  std::deque<engine::Handle<SceneObject>> pooledObjects;  ///< The longest idle first.
};

bool isInitialized = false;
std::list<PoolSession> sessions;
engine::Handle<SceneObject> container;

/// Made again whenever it has gone with its scene.
SceneObject& Container() {
  if (!container) container = &SceneObject::Create("Pooling Master");
  return *container;
}

PoolSession* FindSession(auto matches) {
  PoolingMaster::Init(nullptr, false);
  for (PoolSession& session : sessions) {
    if (session.profile.prefab && matches(session.profile)) return &session;
  }
  return nullptr;
}

PoolSession* SessionOf(const SceneObject* prefab) {
  return FindSession([prefab](const PrefabProfile& profile) { return profile.prefab == prefab; });
}

SceneObject& Instantiate(const PoolSession& session) {
  SceneObject& copy = engine::Instantiate(*session.profile.prefab, &Container());
  copy.Add<PrefabHandler>().prefab = session.profile.prefab;
  return copy;
}

void Shelve(PoolSession& session, SceneObject& object) {
  object.Get<PrefabHandler>()->idle = true;
  object.SetParent(&Container(), false);
  object.SetActive(false);
  session.pooledObjects.emplace_back(&object);
}

bool HasRoom(PoolSession& session) {
  if (session.profile.allowGrow) return true;
  std::erase(session.pooledObjects, nullptr);
  return std::ssize(session.pooledObjects) < session.profile.poolSize;
}

PoolSession& AddSession(PrefabProfile profile) {
  PoolSession& session = sessions.emplace_back(PoolSession{std::move(profile), {}});
  while (std::ssize(session.pooledObjects) < session.profile.preloadQty)
    Shelve(session, Instantiate(session));
  return session;
}

SceneObject& TakeOrMake(PoolSession& session) {
  while (!session.pooledObjects.empty()) {
    SceneObject* object = ListExtensions::Pop(session.pooledObjects);
    if (!object) continue;
    object->Get<PrefabHandler>()->idle = false;
    object->SetActive(true);
    return *object;
  }
  return Instantiate(session);
}

SceneObject& SpawnFrom(PoolSession& session, SceneObject* parent, bool worldPositionStays) {
  SceneObject& object = TakeOrMake(session);
  object.SetParent(parent, worldPositionStays);
  for (ISpawnHandler* handler : object.GetAll<ISpawnHandler>()) handler->OnSpawn();
  PoolingMaster::onSpawn.Raise(object);
  return object;
}

}  // namespace

void PoolingMaster::Init(const PoolingMasterSetting* settings, bool force) {
  if (std::exchange(isInitialized, true) && !force) return;
  if (force) {
    onSpawn.Clear();
    onDispawn.Clear();
  }
  sessions.clear();
  container = nullptr;
  Container();
  if (!settings) return;
  for (const PrefabProfile& profile : settings->prefabProfiles) AddSession(profile);
}

void PoolingMaster::AddProfile(SceneObject& prefab, std::optional<PrefabProfile> profile) {
  if (SessionOf(&prefab)) return;
  PrefabProfile chosen = profile.value_or(PrefabProfile());
  chosen.prefab = &prefab;
  AddSession(std::move(chosen));
}

SceneObject& PoolingMaster::Spawn(SceneObject& prefab, SceneObject* parent, bool worldPositionStays) {
  PoolSession* session = SessionOf(&prefab);
  return SpawnFrom(session ? *session : AddSession(PrefabProfile::Build(prefab)), parent, worldPositionStays);
}

SceneObject* PoolingMaster::Spawn(std::string_view name, SceneObject* parent, bool worldPositionStays) {
  const auto named = [name](const PrefabProfile& profile) { return !name.empty() && profile.name == name; };
  if (PoolSession* session = FindSession(named)) return &SpawnFrom(*session, parent, worldPositionStays);
  CLog::Err(logTag, "Could not found profile by " + std::string(name));
  return nullptr;
}

void PoolingMaster::Despawn(SceneObject& object) {
  auto* mark = object.Get<PrefabHandler>();
  if (mark && std::exchange(mark->idle, true)) return;
  for (IDespawnHandler* handler : object.GetAll<IDespawnHandler>()) handler->OnDespawn();

  if (!mark || !mark->prefab) {
    object.Destroy();
    CLog::Warn("Destroyed gameobject " + object.Name() + " because of missing original prefab");
  } else if (PoolSession* session = SessionOf(mark->prefab); !session) {
    mark->idle = false;
    CLog::Err(logTag, "Could not found session for instance of " + mark->prefab->Name() + " prefab!");
  } else if (HasRoom(*session)) {
    Shelve(*session, object);
  } else {
    object.Destroy();
  }
  onDispawn.Raise(object);
}

void PoolingMaster::Despawn(SceneObject& object, float delay) {
  // A stranger gets a mark without a template, which hosts the wait and then has it destroyed.
  PrefabHandler& mark =
      object.Get<PrefabHandler>() ? *object.Get<PrefabHandler>() : object.Add<PrefabHandler>();
  if (!mark.idle) Extensions::Delay(mark, delay, [&object] { Despawn(object); });
}

}  // namespace wex::pooling
