#pragma once

/// What the services do as the application starts, pauses and resumes.
struct LifecycleHelper {
  static void OnBoostraped() {}
  static void OnPaused() {}
  /// Checks the time with the server again, if that is due.
  static void OnResumed();
};
