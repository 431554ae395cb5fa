#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "publisher_sdk/events/EventList.h"

namespace Tessaly::Sdk {

/// The stash: the file that carries unconfirmed events from one run to the next, with its journal beside it.
/// The stash is written whole only now and then; every change between is a line at the journal's end, so
/// that it costs the same however many events wait. Failures are only logged.
///
/// A journal line is an event with a uuid as it now is, joined or stamped (an object), or the uuids of events
/// that left (an array of texts).
class EventLocalStorage {
public:
  static std::filesystem::path Path();
  static std::filesystem::path JournalPath();

  /// Atomic: a crash leaves the old stash or the new one. The journal goes once the new stash is safe, and
  /// a crash between the two only repeats events that the stash already holds, provided that the journal
  /// already notes every event that left. Tells whether it succeeded.
  bool SaveToFile(const EventList& events);
  /// The events, as they are now, are with the system when this returns: a killed process keeps them, a
  /// power cut only once the journal is synced.
  bool Append(std::span<const SharedEvent> events);
  bool AppendLeft(const std::vector<std::string>& uuids);
  /// Makes what the journal was given since the last call survive a power cut as well.
  void SyncJournal();
  /// Whether the journal has grown past the stash, and so costs more to read than writing the stash whole.
  bool JournalOutgrewStash() const;
  /// Whether a write has failed since the stash was last written whole: the disk may then lack changes that
  /// later lines cannot bring back, and only a new stash holds all that waits.
  bool Behind() const { return behind; }

  /// The stash and then its journal. A damaged stash gives the events before the damage, and is kept aside,
  /// as a journal that cannot be read is.
  static EventList LoadFromFile();
  /// Both files.
  static void RemoveFile();

  /// Appends the events of a stash's text, and throws std::runtime_error at the first thing that is not one.
  static void Parse(std::string_view text, EventList& events);
  /// Applies a journal's lines to what its stash held. An event that is already there is replaced where it
  /// stands. Lines that are not whole (a kill in the middle of a write) or not understood are skipped.
  static void Replay(std::string_view journal, EventList& events);

private:
  bool AppendBuffer();

  std::string buffer;  ///< Reused: for a long stash, fresh memory costs more than the write does.
  /// Whether the journal may end in a line that a failed write left open. Nothing of this run has gone in
  /// yet, and the last run may have been killed mid-line.
  bool mayEndInPart = true;
  bool unsynced = false;
  bool behind = false;
  bool journalNamed = false;  ///< Whether the journal's folder knows it for sure.
  std::size_t stashBytes = 0;
  std::size_t journalBytes = 0;  ///< Of this run.
};

struct ExternalStorageDetector {
  static bool IsExternalStorage();
};

}  // namespace Tessaly::Sdk
