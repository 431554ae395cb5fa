/*
 * Finds the event service, builds a Pipeline for an online or an offline run and drives its
 * workers. RunInitialization awaits a probe, picks session and sender, hands the result to Adopt
 * and only then sets the initialized flag, which RunStart waits for before it touches the
 * pipeline. Events sent before that wait in earlyEvents. Stop ends the routines and saves the
 * queue but keeps the pipeline, so SendEvent still works; a later initialisation takes the events
 * over through the file.
 */
#include "publisher_sdk/session/NetworkManager.h"

#include <optional>
#include <utility>

#include "engine/scene/Time.h"
#include "platform/Log.h"
#include "publisher_sdk/ApplicationCallbackListener.h"
#include "publisher_sdk/TessalySdkRoot.h"
#include "publisher_sdk/queue/EventManager.h"
#include "publisher_sdk/requests/WebRequest.h"
#include "publisher_sdk/sending/HeartbeatWorker.h"
#include "publisher_sdk/sending/SendWorker.h"
#include "publisher_sdk/sending/Sender.h"
#include "publisher_sdk/session/StartRequest.h"

namespace Tessaly::Sdk::Network {
namespace {

constexpr int ReconnectTries = 2;
// With the one-second pause used alongside it, this keeps the background search going for at least
// 9,999 seconds, about 2.8 hours, if no address answers.
constexpr int BackgroundProbeTries = 9999;
constexpr int OnlineSendSeconds = 15;
constexpr int OfflineSendSeconds = 5;
constexpr double HeartbeatSeconds = 60;
/// How often the start looks whether the probe has found the service or given up.
constexpr double ProbeCheckSeconds = 0.2;
constexpr double AttributionWaitSeconds = 20;
/// If attribution has not come in this many runs, it is not coming.
constexpr int RunsThatWaitForAttribution = 4;

}  // namespace

/// What one initialisation assembles. Each member refers only to those above it.
struct NetworkManager::Pipeline {
  explicit Pipeline(int chunkSize) : queue(chunkSize) {}

  // Members are destroyed from the last to the first, so the workers go before the queue and the
  // sender they refer to.
  EventQueue queue;
  std::optional<WebHelper> webHelper;
  std::unique_ptr<Session::ISessionProvider> session;
  std::unique_ptr<ISender> sender;
  std::optional<SendWorker> sendWorker;
  std::optional<Network::EventManager> eventManager;
  std::optional<HeartbeatWorker> heartbeatWorker;
};

NetworkManager::NetworkManager(TessalySdkRoot& root, ApplicationCallbackListener& lifecycle)
    : root(root), configLoader(root, ConnectTimeoutSeconds, ReconnectTries) {
  lifecycle.OnApplicationPaused.Subscribe(this, &NetworkManager::OnApplicationPaused);
}

// Defined here because unique_ptr needs the complete Pipeline to destroy it.
NetworkManager::~NetworkManager() = default;

void NetworkManager::Initialize() { routines.Start(RunInitialization()); }

void NetworkManager::Start(const ConfigFallbacks& fallbacks) { routines.Start(RunStart(fallbacks)); }

void NetworkManager::Stop() {
  // Ended first, so that an initialisation still under way cannot adopt a pipeline after the stop.
  routines.StopAll();
  if (pipeline) {
    pipeline->sendWorker->Stop();
    pipeline->heartbeatWorker->Stop();
    OnApplicationPaused(true);
  }
  SetInitialized(false);
}

void NetworkManager::SendEvent(EventData event) {
  if (!pipeline) return earlyEvents.push_back(std::move(event));
  pipeline->eventManager->SendEvent(std::move(event));
}

void NetworkManager::SendEventForced(EventData event) {
  // An early event needs no forcing: a new worker's first tick sends everything.
  if (!pipeline) return SendEvent(std::move(event));
  pipeline->eventManager->SendEventForced(std::move(event));
}

EventManager* NetworkManager::EventManager() const { return pipeline ? &*pipeline->eventManager : nullptr; }

std::string NetworkManager::EventQueueJson() const {
  return ToJson(pipeline ? pipeline->queue.GetAllEventsList() : EventList());
}

engine::Routine NetworkManager::RunInitialization() {
  routines.Start(ProbeAtStart());
  // Ends as soon as an address is set or the probe gives up, so ProbeAtStart must have set
  // `probing` by the first look.
  co_await PollUntil(ProbeCheckSeconds, [this] { return !vantryUri.empty() || !probing; });
  const bool connected = !vantryUri.empty();
  AppKnowledge& knowledge = root.AppKnowledge();
  // On the heap from the start: the members keep references to one another, which stay valid when
  // only the pointer moves into `pipeline`.
  auto next = std::make_unique<Pipeline>(knowledge.SDKSettings().EventQueueSize);

  if (connected) {
    // `connected` means that an address was taken from vantryUris, so the list is not empty and
    // back() is valid.
    next->webHelper.emplace(Token(knowledge.ApplicationSecret()), vantryUri, ConnectTimeoutSeconds,
                            vantryUris.back());
    next->session = std::make_unique<Session::SessionProvider>(root, *next->webHelper);
    if (co_await next->session->TryGetSessionAsync()) {
      next->sender = std::make_unique<Sender>(knowledge, *next->webHelper, *next->session);
    }
  }
  // Reached without a connection, and also when the service answered the probe but gave no
  // session.
  if (!next->sender) {
    next->session = std::make_unique<Session::LocalSessionProvider>(knowledge);
    next->sender = std::make_unique<FileSender>(*next->session);
    routines.Start(AnnounceWhenReachable());
  }

  next->sendWorker.emplace(next->queue, *next->sender, connected ? OnlineSendSeconds : OfflineSendSeconds);
  next->eventManager.emplace(*next->sendWorker, next->queue);
  next->heartbeatWorker.emplace(HeartbeatSeconds, [this] { root.TrackHeartBeat(); });
  Adopt(std::move(next));
  SetInitialized(true);
}

void NetworkManager::Adopt(std::unique_ptr<Pipeline> assembled) {
  // The old queue must be in the file before the new one reads it, or its events would go down
  // with the old pipeline.
  if (pipeline) pipeline->eventManager->SaveQueueInFile();
  pipeline = std::move(assembled);
  pipeline->eventManager->RestoreQueueFromFile();
  for (EventData& event : std::exchange(earlyEvents, {})) SendEvent(std::move(event));
}

// Takes the fallbacks by value, as the routine outlives the call that passed them.
engine::Routine NetworkManager::RunStart(ConfigFallbacks fallbacks) {
  co_await PollUntil(0.3, [this] { return initialized; });
  pipeline->sendWorker->Start();
  pipeline->heartbeatWorker->Start();

  configLoader.Setup(fallbacks);
  co_await WaitForAttribution();
  try {
    if (!root.IsAttributionReceived()) root.LoadAttributionFromJson();
    co_await configLoader.RequestConfig();
    if (configLoader.ConfigLoaded()) root.TrackConfigEvent();
  } catch (const std::runtime_error& error) {
    platform::log::Error(error.what());
  }
}

engine::Routine NetworkManager::WaitForAttribution() const {
  if (configLoader.AttributionLoadType() != AttributionLoadType::Attribution) co_return;
  if (root.AppKnowledge().ApplicationRunCount >= RunsThatWaitForAttribution) co_return;
  // A wait that begins at second 5 ends at second 25 at the latest, and happens only in runs whose
  // count is 3 or less.
  const double deadline = engine::Time::Now() + AttributionWaitSeconds;
  co_await PollUntil(0.1, [&] { return root.IsAttributionReceived() || engine::Time::Now() >= deadline; });
}

engine::Task<bool> NetworkManager::ConnectToVantry(int numTries, double delaySeconds) {
  if (vantryUris.empty()) co_return false;
  // With an address already known the loop is skipped and the result is false, as this call found
  // none.
  for (; vantryUri.empty() && numTries > 0; --numTries) {
    for (const std::string& uri : vantryUris) {
      if (!co_await Probe(uri)) continue;
      vantryUri = uri;
      co_return true;
    }
    co_await engine::RealSeconds(delaySeconds);
  }
  co_return false;
}

engine::Routine NetworkManager::ProbeAtStart() {
  probing = true;
  co_await ConnectToVantry(ReconnectTries, 0.1);
  // Cleared on failure too, or RunInitialization would go on waiting.
  probing = false;
}

// The run stays offline: of the answer, only the server's time is used.
engine::Routine NetworkManager::AnnounceWhenReachable() {
  if (!co_await ConnectToVantry(BackgroundProbeTries, 1)) co_return;
  const WebHelper webHelper(Token(root.AppKnowledge().ApplicationSecret()), vantryUri, ConnectTimeoutSeconds);
  co_await Session::StartRequest(webHelper, root).ExecuteAsync(root.EventFactory().GetLocalStartEvent());
}

void NetworkManager::SetInitialized(bool value) {
  // Set before the event, so that a subscriber who asks Initialized() gets the new value.
  initialized = value;
  OnInitializedChanged.Raise(value);
}

void NetworkManager::OnApplicationPaused(bool paused) {
  if (!pipeline) return;
  if (!paused) return pipeline->eventManager->Unpause();
  pipeline->eventManager->Pause();
  pipeline->eventManager->SaveQueueInFile();
}

}  // namespace Tessaly::Sdk::Network
