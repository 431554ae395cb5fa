/*
 * Describes the utility types to the reflection registry under fixed names. Some types do this in
 * a Register of their own, and the others are described here through pointers to their members.
 * The quoted names are separate from the C++ ones, so renaming a member in C++ leaves its
 * registered name as it was.
 */
#include "core/utilities/UtilityTypes.h"

#include "core/capture/Blur.h"
#include "core/capture/ScreenRecorder.h"
#include "core/capture/Screenshoter.h"
#include "core/utilities/AnimationClipEventTeller.h"
#include "core/utilities/BuildPreparation.h"
#include "core/utilities/Inspectors.h"
#include "core/utilities/NotificationDrawer.h"
#include "engine/reflection/Registry.h"

void RegisterUtilityTypes(engine::Registry& types) {
  using engine::Component;

  // NotificationDrawer has to register itself, because its fields are private and a pointer to
  // them could not be formed here.
  Blur::Register(types);
  CameraBlur::Register(types);
  ScreenRecorder::Register(types);
  Screenshoter::Register(types);
  NotificationDrawer::Register(types);

  types.Class<IBuildPreparation>("IBuildPreparation")
      .Method("PrepareForBuild", &IBuildPreparation::PrepareForBuild);
  // PrepareForBuild is registered once, on the interface, and not repeated for the two classes
  // that name it as a base.
  types.Class<DisableForBuild, Component, IBuildPreparation>("DisableForBuild");
  types.Class<NullifyForBuild, Component, IBuildPreparation>("NullifyForBuild")
      .Field("target", &NullifyForBuild::target);

  types.Class<DependencyInspector, Component>("DependencyInspector")
      .Field("filter", &DependencyInspector::filter)
      .Field("onScene", &DependencyInspector::onScene)
      .Field("notOnScene", &DependencyInspector::notOnScene)
      .Field("listView", &DependencyInspector::listView)
      .Field("treeView", &DependencyInspector::treeView);
  types.Enum<PlayerPrefsInspector::Type>("PlayerPrefsInspector.Type",
                                         {"Int", "Float", "Double", "Bool", "String"});
  // `Value` goes in as a property, so a lookup limited to fields, like the one in
  // RemoteFileSync::Fill, is not meant to find it.
  types.Class<PlayerPrefsInspector, Component>("PlayerPrefsInspector")
      .Field("key", &PlayerPrefsInspector::key)
      .Field("type", &PlayerPrefsInspector::type)
      .Field("secured", &PlayerPrefsInspector::secured)
      .Property("Value", &PlayerPrefsInspector::Value);
  types.Class<JsonStorageTest, Component>("JsonStorageTest");

  using Teller = VexelExtra::AnimationClipEventTeller;
  // The registered name spells out the namespace, which the local alias does not show. Each method
  // raises the event of the matching kind and passes its argument on unchanged.
  types.Class<Teller, Component>("VexelExtra.AnimationClipEventTeller")
      .Field("onEvent", &Teller::onEvent)
      .Field("onFloatEvent", &Teller::onFloatEvent)
      .Field("onIntEvent", &Teller::onIntEvent)
      .Field("onStringEvent", &Teller::onStringEvent)
      .Field("onObjectEvent", &Teller::onObjectEvent)
      .Method("Event", [](Teller& teller) { teller.onEvent.Raise(); })
      .Method("FloatEvent", [](Teller& teller, float value) { teller.onFloatEvent.Raise(value); })
      .Method("IntEvent", [](Teller& teller, int value) { teller.onIntEvent.Raise(value); })
      .Method("StringEvent",
              [](Teller& teller, const std::string& value) { teller.onStringEvent.Raise(value); })
      .Method("ObjectEvent",
              [](Teller& teller, engine::Object* value) { teller.onObjectEvent.Raise(value); });
}
