/*
 * Ties the game to the engine's world: building an `Application` registers the types, adds the
 * asset folders and asks for the first scene, and each `Step` then moves the world on by a frame.
 * `Step` also counts the time played and looks for something to save once a minute. Pausing passes
 * through `SetPaused` alone, which keeps the sound, the world and the preferences in step, and the
 * destructor goes the same way before it clears the world.
 */
#include "app/Application.h"

#include <stdexcept>

#include "analytics/debug/DebugCanvas.h"
#include "app/AssetFolders.h"
#include "app/Types.h"
#include "city/root/City.h"
#include "core/storage/SavePoint.h"
#include "economy/cities/CityData.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/AudioDevice.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace app {

using engine::World;

namespace {

/// A save point with none of its own to write.
void Autosave() {
  // There is something to save only once the city is on the screen and its data is in operation;
  // during loading or a change of city the look is skipped, and the next comes a minute later.
  City* city = City::Current();
  if (!city || city->State() != City::CityState::Shown) return;
  if (city->CityData().CurrentState() != CityData::State::Operating) return;
  SavePoint::Reached();
}

}  // namespace

Application::Application(const Start& start) {
  RegisterTypes();
  AddAssetFolders();
  if (!start.extraAssets.empty()) engine::Assets::AddFolder(start.extraAssets);
  if (start.debugTools) DebugCanvas::Create();
  World::Instance().LoadScene(start.scene);
}

Application::~Application() {
  SetPaused(true);
  World::Instance().Clear();
  // The pause above does nothing if the game was paused already, and objects may set preferences
  // as they are destroyed, so they are written once more at the very end.
  platform::Current().preferences->Save();
}

void Application::Step() {
  World::Instance().Step();
  if (const auto& failure = World::Instance().LoadFailure()) throw std::runtime_error(*failure);
  played += engine::Time::UnscaledDelta();
  if (played < AutosaveSeconds) return;
  // Starts again from zero, not from the remainder: a look at 60.02 seconds puts the next one a
  // full 60 seconds later.
  played = 0;
  engine::Guarded(Autosave);  // A save that fails is logged, and the game plays on.
}

void Application::SetPaused(bool paused) {
  if (paused == World::Instance().Paused()) return;
  platform::log::Info(paused ? "Paused" : "Resumed");
  platform::Current().audio->SetPaused(paused);
  World::Instance().SetPaused(paused);
  if (paused) platform::Current().preferences->Save();
}

bool Application::Finished() const { return World::Instance().QuitRequested(); }

}  // namespace app
