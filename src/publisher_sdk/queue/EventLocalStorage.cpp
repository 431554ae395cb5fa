#include "publisher_sdk/queue/EventLocalStorage.h"

#include <stdexcept>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "publisher_sdk/Logger.h"
#include "publisher_sdk/events/EventData.h"

namespace Tessaly::Sdk {
namespace {

platform::FileSystem& Files() { return *platform::Current().files; }

/// Logs a failure after the given words, and tells whether there was none.
bool Attempt(const std::string& complaint, const auto& work) {
  try {
    work();
    return true;
  } catch (const std::runtime_error& error) {
    Logger::LogError(complaint + error.what());
    return false;
  }
}

}  // namespace

std::filesystem::path EventLocalStorage::Path() { return platform::Current().dataFolder / "_eventStash"; }

void EventLocalStorage::SaveToFile(const EventList& events) {
  Logger::LogVerbose("Writing event stash " + Path().string());
  WriteJson(events, buffer);
  Attempt("Error during event stash save ", [&] { Files().Replace(Path(), buffer); });
}

EventList EventLocalStorage::LoadFromFile() {
  EventList events;
  const bool isSound = Attempt("Exception during loading event stash ", [&] {
    const auto text = Files().Read(Path());
    if (!text) return;
    platform::log::Info("[Tessaly] Loading event stash from file: " + Path().string());
    Parse(*text, events);
  });
  if (!isSound) Attempt("Exception during keeping event stash aside ", [] { Files().KeepAside(Path()); });
  return events;
}

void EventLocalStorage::RemoveFile() {
  Attempt("Exception during removing file with event stash ", [] {
    if (!Files().Exists(Path())) return;
    Logger::LogVerbose("Deleting event stash " + Path().string());
    Files().Remove(Path());
  });
}

void EventLocalStorage::Parse(std::string_view text, EventList& events) {
  if (text.find_first_not_of(" \t\r\n") == text.npos) return;
  JsonValue stash = JsonValue::Parse(text);
  auto* items = stash.As<JsonValue::List>();
  if (!items) throw std::runtime_error("The stash is not an array");
  for (JsonValue& item : *items) {
    auto* fields = item.As<JsonValue::Map>();
    if (!fields) throw std::runtime_error("An event is not an object");
    events.push_back(std::make_shared<EventData>(std::move(*fields)));
  }
}

bool ExternalStorageDetector::IsExternalStorage() {
  platform::log::Info("dataPath: " + platform::Current().dataFolder.string());
  return false;
}

}  // namespace Tessaly::Sdk
