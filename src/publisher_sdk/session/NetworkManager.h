#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "publisher_sdk/RoutineGroup.h"
#include "publisher_sdk/config/ConfigLoader.h"
#include "publisher_sdk/events/EventData.h"

namespace Tessaly::Sdk {
class ApplicationCallbackListener;
}  // namespace Tessaly::Sdk

namespace Tessaly::Sdk::Network {

class EventManager;

/// Decides at each start whether the run is online or offline, and assembles the sending machinery to suit.
class NetworkManager : public engine::Object {
public:
  NetworkManager(TessalySdkRoot& root, ApplicationCallbackListener& lifecycle);
  ~NetworkManager() override;

  /// Returns at once. Every request has a time-out, so `Initialized` is sure to follow.
  void Initialize();
  /// Once initialised, starts the workers and loads the configuration.
  void Start(const ConfigFallbacks& fallbacks);
  /// Saves the stash. Events may still be handed over, and are kept for the next start.
  void Stop();

  /// An event that comes before there is a queue waits for it.
  void SendEvent(EventData event);
  void SendEventForced(EventData event);

  bool Initialized() const { return initialized; }
  const Sdk::ConfigLoader& ConfigLoader() const { return configLoader; }
  /// None before the first initialisation.
  Network::EventManager* EventManager() const;
  std::string EventQueueJson() const;

  engine::Event<bool> OnInitializedChanged;

private:
  struct Pipeline;

  engine::Routine RunInitialization();
  engine::Routine RunStart(ConfigFallbacks fallbacks);
  engine::Routine WaitForAttribution() const;
  /// Sets `vantryUri` to the first address that answers; tells whether this call did.
  engine::Task<bool> ConnectToVantry(int numTries, double delaySeconds);
  engine::Routine ProbeAtStart();
  engine::Routine AnnounceWhenReachable();
  void Adopt(std::unique_ptr<Pipeline> assembled);
  void SetInitialized(bool value);
  void OnApplicationPaused(bool paused);

  TessalySdkRoot& root;
  const Addresses vantryUris = AddressesOf("events");
  std::string vantryUri;  ///< The address of the event service that answered.
  Sdk::ConfigLoader configLoader;
  std::unique_ptr<Pipeline> pipeline;
  std::vector<EventData> earlyEvents;
  bool initialized = false;
  bool probing = false;  ///< While the probe of the start runs.
  RoutineGroup routines;
};

}  // namespace Tessaly::Sdk::Network
