#include "publisher_sdk/queue/EventLocalStorage.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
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

std::filesystem::path EventLocalStorage::JournalPath() { return Path() += "-journal"; }

bool EventLocalStorage::SaveToFile(const EventList& events) {
  Logger::LogVerbose("Writing event stash " + Path().string());
  WriteJson(events, buffer);
  behind = !Attempt("Error during event stash save ", [&] { Files().Replace(Path(), buffer); });
  if (behind) return false;
  stashBytes = buffer.size();
  unsynced = journalNamed = false;
  // Until its folder is synced, a power cut may bring the journal back over the new stash.
  const bool removed = Attempt("Error during event journal removal ", [] {
    Files().Remove(JournalPath());
    Files().Sync(JournalPath().parent_path());
  });
  // A journal that stays must not grow without end.
  if (removed || Attempt("Error during event journal emptying ", [] { Files().Write(JournalPath(), ""); })) {
    journalBytes = 0;
  }
  return removed;
}

bool EventLocalStorage::Append(std::span<const SharedEvent> events) {
  // A line that a failed write left open is closed first, so that it spoils only itself.
  buffer.assign(mayEndInPart ? "\n" : "");
  for (const SharedEvent& event : events) buffer.append(event->ToJson()) += '\n';
  return AppendBuffer();
}

bool EventLocalStorage::AppendLeft(const std::vector<std::string>& uuids) {
  buffer.assign(mayEndInPart ? "\n" : "");
  buffer.append(JsonValue(JsonValue::List(uuids.begin(), uuids.end())).ToJson()) += '\n';
  return AppendBuffer();
}

bool EventLocalStorage::AppendBuffer() {
  mayEndInPart =
      !Attempt("Error during event journal write ", [&] { Files().Append(JournalPath(), buffer); });
  if (!mayEndInPart) journalBytes += buffer.size();
  behind |= mayEndInPart;
  unsynced |= !mayEndInPart;
  return !mayEndInPart;
}

void EventLocalStorage::SyncJournal() {
  if (!std::exchange(unsynced, false)) return;
  Attempt("Error during event journal sync ", [&] {
    Files().Sync(JournalPath());
    if (!journalNamed) Files().Sync(JournalPath().parent_path());
    journalNamed = true;
  });
}

bool EventLocalStorage::JournalOutgrewStash() const {
  // Below this, reading the journal at the start takes no time worth saving.
  constexpr std::size_t Small = 1 << 20;
  return journalBytes > std::max(stashBytes, Small);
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
  const bool isJournalSound = Attempt("Exception during loading event journal ", [&] {
    if (const auto journal = Files().Read(JournalPath())) Replay(*journal, events);
  });
  if (!isJournalSound) {
    Attempt("Exception during keeping event journal aside ", [] { Files().KeepAside(JournalPath()); });
  }
  return events;
}

void EventLocalStorage::RemoveFile() {
  Attempt("Exception during removing file with event stash ", [] {
    for (const auto& path : {Path(), JournalPath()}) {
      if (!Files().Exists(path)) continue;
      Logger::LogVerbose("Deleting event stash " + path.string());
      Files().Remove(path);
    }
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

void EventLocalStorage::Replay(std::string_view journal, EventList& events) {
  std::unordered_map<std::string, EventData*> held;
  for (const SharedEvent& event : events) {
    if (const auto* uuid = (*event)["event_uuid"].As<std::string>()) held.emplace(*uuid, event.get());
  }
  for (auto end = journal.find('\n'); end != journal.npos; end = journal.find('\n')) {
    const std::string_view line = journal.substr(0, end);
    journal.remove_prefix(end + 1);
    if (line.empty()) continue;
    JsonValue record = JsonValue::TryParse(line);
    if (auto* fields = record.As<JsonValue::Map>()) {
      // Without a uuid, a line cannot tell a new event from a copy of one that is held.
      const auto* uuid = record["event_uuid"].As<std::string>();
      if (!uuid) continue;
      if (const auto known = held.find(*uuid); known != held.end()) {
        *known->second = EventData(std::move(*fields));
      } else {
        const std::string key = *uuid;
        events.push_back(std::make_shared<EventData>(std::move(*fields)));
        held.emplace(key, events.back().get());
      }
    } else if (const auto* uuids = record.As<JsonValue::List>()) {
      UuidSet left;
      for (const JsonValue& uuid : *uuids) left.insert(uuid.ToString());
      std::erase_if(events, [&](const SharedEvent& event) { return event->IsAmong(left); });
      for (const std::string& uuid : left) held.erase(uuid);
    } else {
      Logger::LogError("Skipping a line of the event journal that is not a change: " + std::string(line));
    }
  }
}

bool ExternalStorageDetector::IsExternalStorage() {
  platform::log::Info("dataPath: " + platform::Current().dataFolder.string());
  return false;
}

}  // namespace Tessaly::Sdk
