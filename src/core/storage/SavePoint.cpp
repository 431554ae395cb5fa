/*
 * Keeps the registered writer and runs it at a save point, or saves the profile while none is set.
 */
#include "core/storage/SavePoint.h"

#include <exception>
#include <utility>

#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/storage/SaveFile.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

std::function<void()>& Writer() {
  static std::function<void()> writer;
  return writer;
}

}  // namespace

void SavePoint::SetWriter(std::function<void()> writer) {
  Writer() = std::move(writer);
  platform::Current().preferences->SetBeforeSave([] {
    // Reached raises the count before it calls the writer, so a preferences save made by that
    // writer does not start Reached again.
    if (writing == 0) Reached();
  });
}

void SavePoint::Reached() {
  const Writing together;
  const SaveFile::ChangesOnly changesOnly;
  try {
    Writer() ? Writer()() : Pellum::Settings::SaveCommonData();
  } catch (const std::exception& error) {
    Logger::Error("DataStorage", "Could not save: {0}", error.what());
  }
}
