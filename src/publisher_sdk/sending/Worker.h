#pragma once

#include "publisher_sdk/RoutineGroup.h"

namespace Tessaly::Sdk::Network {

/// Does something twice a second. Once stopped, it cannot be started again.
class Worker {
public:
  virtual ~Worker() = default;

  void Start();
  /// Also ends whatever its ticks have started.
  void Stop() { routines.StopAll(); }

protected:
  virtual void Tick() = 0;

  RoutineGroup routines;

private:
  engine::Routine Loop();

  bool started = false;
};

}  // namespace Tessaly::Sdk::Network
