/*
 * Starts loading the city at once but holds its activation until three conditions are met, in
 * whatever order they come. Each of them ends in `Settle`, which sets its flag and looks at all
 * three again. The location request runs alongside and holds nothing up.
 */
#include "core/launch/Launcher.h"

#include "analytics/splittests/SplittestController.h"
#include "core/launch/GdprCanvas.h"
#include "core/launch/GdprPopup.h"
#include "core/launch/Geolocation.h"
#include "core/localisation/Localizer.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/storage/LegacyDataStorages.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"

using Tessaly::ForceAppUpdater::ForceAppUpdater;
using Tessaly::ForceAppUpdater::ResultVersionValidation;

void Launcher::Register(engine::Registry& types) {
  // The names come without values, so they must stay in the enum's own order.
  types.Enum<ResultVersionValidation>(
      "Tessaly.ForceAppUpdater.ResultVersionValidation",
      {"CorrectVersion", "IncorrectVersion", "NetworkError", "InternalError"});
  types.Class<Launcher, engine::Component>("Launcher")
      .Field("alwaysShowGdpr", &Launcher::alwaysShowGdpr)
      .Property("ShouldLoadGame", &Launcher::ShouldLoadGame)
      .Method("OnBootstraped", &Launcher::OnBootstraped);
}

void Launcher::OnStart() {
  Localizer::Instance();
  // Must come first: the version check can call back before `Validate` returns, and `Settle` uses
  // `scene` without a check.
  LoadScene();
  ForceAppUpdater::Validate(engine::Delegate<ResultVersionValidation>(this, &Launcher::OnVersionChecked));
  Geolocation::Request();
  if (NeedsConsent()) {
    GdprCanvas::Instance().ShowGdprPopup(engine::Delegate<bool>(this, &Launcher::OnGdprAccepted));
  } else {
    OnGdprAccepted();
  }
}

void Launcher::LoadScene() {
  // Both `OnStart` and `OnBootstraped` call this, so either may come first and the city is still
  // loaded once.
  if (scene) return;
  scene = engine::World::Instance().LoadSceneAsync(Cities::Current().sceneName);
  scene->allowActivation = false;
}

bool Launcher::NeedsConsent() {
  // Newcomers get to play before they are asked; those who come from the first versions already have.
  const int launch = Pellum::Settings::LaunchCount();
  const bool legacy =
      platform::Current().files->Exists(FileUtils::GetDocumentPath(JsonDataStorage::FileName));
  // While no consent is stored, launch 1 asks only if the old save exists, launch 2 doesn't ask,
  // and launch 3 and later do.
  return GdprPopup::ShouldShowGdpr() && (launch >= LaunchCountForGdpr || (launch == 1 && legacy));
}

void Launcher::OnVersionChecked(ResultVersionValidation result) {
  Logger::Log<Launcher>("OnVersionChecked: {0}", engine::EnumName(result));
  // A network or internal error settles the check as well, so an unreachable service doesn't keep
  // the player out.
  if (result != ResultVersionValidation::IncorrectVersion) return Settle(updateChecked);
  GdprCanvas::Instance().ShowUpdatePopup(engine::Delegate<>(this, &Launcher::OnUpdatePopupAccepted));
}

void Launcher::OnBootstraped() {
  Logger::Log<Launcher>("Boostraped");
  SplittestController::Instance().Start();
  LoadScene();
  Settle(bootstraped);
}

void Launcher::Settle(bool& condition) {
  // With `gdpr` and `updateChecked` already true, the call for `bootstraped` is the one that lets
  // the city in.
  condition = true;
  scene->allowActivation = ShouldLoadGame();
}
