#pragma once

/// The timed offer packs.
// Incomplete: there are none; only the calls that the city makes.
class IAPPackManager {
public:
  static IAPPackManager& Instance() {
    static IAPPackManager instance;
    return instance;
  }

  void Wakeup() {}
  void Operate() {}
  void ShutDown() {}
};
