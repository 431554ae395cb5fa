#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "publisher_sdk/events/EventList.h"

namespace Tessaly::Sdk {

/// The stash: the file that carries unconfirmed events from one run to the next. Failures are only logged.
class EventLocalStorage {
public:
  static std::filesystem::path Path();

  /// Atomic: a crash leaves the old stash or the new one.
  void SaveToFile(const EventList& events);
  /// A damaged stash gives the events before the damage, and is kept aside.
  static EventList LoadFromFile();
  static void RemoveFile();

  /// Appends the events of a stash's text, and throws std::runtime_error at the first thing that is not one.
  static void Parse(std::string_view text, EventList& events);

private:
  std::string buffer;  ///< Reused: for a long stash, fresh memory costs more than the write does.
};

struct ExternalStorageDetector {
  static bool IsExternalStorage();
};

}  // namespace Tessaly::Sdk
