/*
 * Supplies build and progress facts to bound views, and can post a save file over HTTP. The
 * registered properties are worked out when they are read, mostly from static services and the
 * current city's storage. Upload reads the file, wraps it in a multipart form and sends it, with
 * `Uploading` true from just before the sending until the answer arrives.
 */
#include "ui/settings/GameInfoPopup.h"

#include "analytics/debug/DebugCanvas.h"
#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplitTestViews.h"
#include "core/config/Global.h"
#include "core/device/Utils.h"
#include "core/localisation/Localizer.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "core/storage/FileUtils.h"
#include "core/storage/LegacyDataStorages.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standins/analytics/DeviceIdentity.h"
#include "ui/widgets/LayoutHelpers.h"

namespace {

// Looked up at each read and not kept, so the figures come from whichever city is current at that
// moment.
const CityDataStorage& Saved() { return Cities::Current().DataStorage(); }

}  // namespace

void GameInfoPopup::Register(engine::Registry& types) {
  // Mode and IsDebugMode read different flags, Global's and the settings', so the two can
  // disagree. HasDebugTools is also true outside debug mode while a DebugCanvas exists.
  types.Class<GameInfoPopup, Popup>("GameInfoPopup")
      .Field("splitTestListView", &GameInfoPopup::splitTestListView)
      .Field("Uploading", &GameInfoPopup::Uploading)
      .Property("Mode", &Mode)
      .Property("CN", &CN)
      .Property("IsDebugMode", &Pellum::Settings::IsDebugMode)
      .Property("HasDebugTools", [] { return Pellum::Settings::IsDebugMode() || DebugCanvas::Instance(); })
      .Property("VersionString", &VersionString)
      .Property("TotalEarning", [] { return Saved().TotalEarning(); })
      .Property("LastPrestige", [] { return TimeUtils::SecondsToDateTime(Saved().LastPrestige().Value()); })
      .Property("LastPrestigeIsPlus", [] { return std::string(Saved().LastPrestigeIsPlus() ? "(++)" : ""); })
      .Property("PrestigeCount", [] { return Saved().PrestigeCount(); })
      .Property("VideoCount", &Mediation::WatchVideoCount)
      .Property("TimePlayed",
                [] { return TimeUtils::FormatTimeSpan(Analytics::TimePlayedSecondsUntilNow()); })
      .Method("ShowMediationDebugger", &Mediation::ShowDebugger)
      .Method("SetLanguageEnglish", [] { Localizer::Instance().SetLanguage(SystemLanguage::English); })
      .Method("SetLanguageChinese",
              [] { Localizer::Instance().SetLanguage(SystemLanguage::ChineseSimplified); })
      .Method("SendData", &GameInfoPopup::SendData)
      .Method("RsetGame", &GameInfoPopup::RsetGame);
}

std::string GameInfoPopup::Mode() { return Global::IsDebugMode ? "Test" : "Live"; }

std::string GameInfoPopup::CN() { return Pellum::Settings::China() ? "CN " : ""; }

std::string GameInfoPopup::VersionString() {
  // CN brings its own trailing space, so nothing is left over without it: name 1.4 and code 27
  // give "CN 1.4-27 (Live)" or "1.4-27 (Live)".
  return engine::Format("{0}{1}-{2} ({3})", CN(), Utils::GetAppVersionName(), Utils::GetAppVersionCode(),
                        Mode());
}

void GameInfoPopup::Upload() {
  platform::Platform& machine = platform::Current();
  const auto save = machine.files->Read(FileUtils::GetDocumentPath(JsonDataStorage::FileName));
  // Leaves before `Uploading` is set, as no answer would come to clear it.
  if (!save) return Logger::Error<GameInfoPopup>("There is no {0} to upload", JsonDataStorage::FileName);

  // The boundary must not occur inside the save, or the form would be cut there; a new UUID for
  // each upload makes that practically impossible.
  const std::string boundary = standins::device::NewUuid();
  // In the body each boundary line starts with two extra dashes, and the last one also ends with
  // two; the Content-Type header carries the boundary without them. The empty line parts the
  // headers from the data and must stay.
  const std::string form = engine::Format(
      "--{0}\r\nContent-Disposition: form-data; name=\"data\"; filename=\"data-{1}.json\"\r\n"
      "Content-Type: application/octet-stream\r\n\r\n{2}\r\n--{0}--\r\n",
      boundary, TimeUtils::CurrentTicks(), *save);
  Uploading = true;
  machine.http->Send({.method = "POST",
                      .url = machine.settings->Address("debug.uploadAddress"),
                      .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
                      .body = form},
                     [self = engine::Handle(this)](const platform::HttpResponse& answer) {
                       // The popup may be gone before the answer comes, so the callback holds a
                       // handle and tests it. The outcome is logged either way.
                       if (self) self->Uploading = false;
                       if (answer.Succeeded()) return Logger::Log<GameInfoPopup>("Data upload complete!");
                       Logger::Error<GameInfoPopup>("{0} {1}", answer.status, answer.error);
                     });
}

void GameInfoPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  // The split test list starts out hidden at every opening, even if it was left visible the last
  // time.
  splitTestListView->Owner().SetActive(false);
}

void GameInfoPopup::OnShown() {
  Popup::OnShown();
  RebuildLayoutAfter(*this, 3);
}
