/*
 * Makes the core types known to the reflection registry in one pass. Most bring a static
 * `Register` that is called here, a few groups go through a free function, and those with little
 * to declare are registered in place. Types that others use as a base or a field tend to come
 * ahead of their users, so a new line is best put after whatever it refers to. The engine's types
 * have to be there already, because `engine::Component` is named as a base here.
 */
#include "core/Types.h"

#include "core/binding/CityDataProvider.h"
#include "core/binding/Companions.h"
#include "core/binding/DataBinder.h"
#include "core/binding/Formatter.h"
#include "core/binding/Providers.h"
#include "core/config/Constants.h"
#include "core/config/GlobalConfig.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventListener.h"
#include "core/input/EscapePropagator.h"
#include "core/input/InputManager.h"
#include "core/launch/AppTrackingPopup.h"
#include "core/launch/Bootstrap.h"
#include "core/launch/GdprCanvas.h"
#include "core/launch/GdprPopup.h"
#include "core/launch/Geolocation.h"
#include "core/launch/Launcher.h"
#include "core/launch/UpdatePopup.h"
#include "core/layout/Hyperlink.h"
#include "core/layout/Padinator.h"
#include "core/layout/ScrollRectLocator.h"
#include "core/localisation/LanguageButton.h"
#include "core/localisation/LocaleListener.h"
#include "core/localisation/LocaleToken.h"
#include "core/localisation/Localizable.h"
#include "core/localisation/Localizer.h"
#include "core/localisation/Wording.h"
#include "core/numbers/NumberTypes.h"
#include "core/pooling/PoolComponents.h"
#include "core/popups/PopupController.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Executor.h"
#include "core/scheduling/MainThreadExecutor.h"
#include "core/sound/SfxPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/storage/IDataPersistent.h"
#include "core/time/TimeController.h"
#include "core/utilities/UtilityTypes.h"
#include "core/wex/RemoteFileSync.h"
#include "core/wiring/ActionTrigger.h"
#include "core/wiring/AutoAssignFields.h"
#include "core/wiring/EditingHints.h"
#include "core/wiring/MasterTool.h"
#include "core/wiring/MethodTrigger.h"
#include "core/wiring/Pickers.h"
#include "core/wiring/Selectors.h"
#include "engine/reflection/Registry.h"

void RegisterCoreTypes(engine::Registry& types) {
  RegisterNumberTypes(types);

  // Declares a name alone, with no base, field or method.
  types.Class<AbstractPersistentData>("AbstractPersistentData");
  Pellum::Settings::Register(types);
  Pellum::TimeController::Register(types);

  Constants::Register(types);
  GlobalConfig::Register(types);

  Executor::Register(types);
  MainThreadExecutor::Register(types);

  EventDispatcher::Register(types);
  EventListener::Register(types);

  MemberSelector::Register(types);
  // Comes ahead of `GameObjectActivator`, which has a `MethodTrigger` as its field
  // `activeTrigger`.
  Pellum::MethodTrigger::Register(types);
  Pellum::DateTimePicker::Register(types);
  Pellum::TimeSpanPicker::Register(types);
  Pellum::RangeValue::Register(types);
  AutoAssignFields::Register(types);
  ActionTrigger::Register(types);
  MasterTool::Register(types);

  // `DataBinder.BindingTarget` declares a field of this type, so the converter is known by the
  // time the next line runs.
  DataConverter::Register(types);
  // Registers `IDataProvider` and `DataProvider` too, and so stands before the providers and
  // before the two debuggers, whose `provider` fields are handles to that interface.
  DataBinder::Register(types);
  RegisterProviders(types);
  Pellum::CityDataProvider::Register(types);
  Formatter::Register(types);
  GameObjectActivator::Register(types);
  TextConcat::Register(types);
  Logify::Register(types);
  DataProviderDebugger::Register(types);
  DataBinderDebugger::Register(types);

  BindingData::Register(types);
  LocaleResource::Register(types);
  Localizer::Register(types);
  Localizable::Register(types);
  // A binding line that names no target writes to the `Set` of a `LocaleToken` if its object has
  // one.
  LocaleToken::Register(types);
  LanguageButton::Register(types);
  Wording::Register(types);
  // Has a name and a base but no fields, so there is nothing in it for data to set by name.
  types.Class<LocaleListener, engine::Component>("LocaleListener");

  Popup::Register(types);
  PopupContainer::Register(types);
  AbstractPopupController::Register(types);
  PopupController::Register(types);

  Bootstrap::Register(types);
  Launcher::Register(types);
  Geolocation::Register(types);
  GdprCanvas::Register(types);
  GdprPopup::Register(types);
  UpdatePopup::Register(types);
  AppTrackingPopup::Register(types);

  Padinator::Register(types);
  Pellum::ScrollRectLocator::Register(types);
  Hyperlink::Register(types);
  RegisterUtilityTypes(types);

  SoundManager::Register(types);
  SfxPlayer::Register(types);

  InputManager::Register(types);
  EscapePropagator::Register(types);

  // Exposes `hp` as a field that carries the read-only attribute.
  types.Class<wex::SampleAttributes, engine::Component>("wex.SampleAttributes")
      .Field("hp", &wex::SampleAttributes::hp)
      .With(wex::ReadOnlyAttribute());
  wex::pooling::PoolingMasterSetting::Register(types);
  wex::pooling::PoolingMasterLoader::Register(types);
  wex::pooling::PrefabHandler::Register(types);
  wex::pooling::DespawnTimer::Register(types);
  wex::RemoteFileSync::Register(types);
}
