/*
 * Shifts or shrinks a frame by the sum of those pads whose conditions hold on this device.
 * Conditions are static properties found by name through reflection, so data can combine them
 * freely. `Apply` adds up the accepted pads and `Place` lays the sum over the frame's remembered
 * original layout, so repeated calls don't pile up.
 */
#include "core/layout/Padinator.h"

#include "core/binding/IDataProvider.h"
#include "core/device/Device.h"
#include "core/logging/Logger.h"
#include "core/wiring/InterfaceHelper.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Frame.h"
#include "monetisation/ads/Mediation.h"

namespace {

Padinator::ConditionAttribute WordsOf(const engine::Member* condition) {
  // Without a condition, or without words of its own, the default words are used.
  const auto* words = condition ? condition->Find<Padinator::ConditionAttribute>() : nullptr;
  return words ? *words : Padinator::ConditionAttribute();
}

}  // namespace

void Padinator::Register(engine::Registry& types) {
  // The properties listed here are the conditions that data can name. Renaming one detaches the
  // pads that use it, since an unknown name counts as met.
  types.Class<Conditions>("Padinator.Conditions")
      .Property("Android", &Device::IsAndroid)
      .Property("iOS", &Device::IsIPhone)
      .Property("iPhoneX", &Device::iPhoneX)
      .Property("Tablet", &Device::IsTablet)
      .Property("BannerAds", &Mediation::ShouldShowAds)
      .With(ConditionAttribute{"Has", "No"});
  types.Class<ConditionInfo>("Padinator.ConditionInfo")
      .Field("propertyName", &ConditionInfo::propertyName)
      .Field("negate", &ConditionInfo::negate);
  types.Class<Pad>("Padinator.Pad")
      .Field("top", &Pad::top)
      .Field("bottom", &Pad::bottom)
      .Field("conditions", &Pad::conditions);
  types.Class<IResolutionChangedHandler>("IResolutionChangedHandler");
  types.Class<Padinator, engine::Component, IResolutionChangedHandler>("Padinator")
      .Requires<engine::Frame>()
      .Field("pads", &Padinator::pads)
      .Method("Apply", &Padinator::Apply)
      .Method("Restore", &Padinator::Restore);
  types.Class<iPhoneX, engine::Component>("iPhoneX")
      .Field("top", &iPhoneX::top)
      .Field("bottom", &iPhoneX::bottom);
}

std::vector<std::string> Padinator::Conditions::Names() {
  std::vector<std::string> names;
  for (const engine::Member* condition : engine::TypeOf<Conditions>().Members())
    names.push_back(condition->name);
  return names;
}

std::vector<Padinator::ConditionPropertyInfo> Padinator::Conditions::Infos() {
  std::vector<ConditionPropertyInfo> infos;
  for (const std::string& name : Names()) infos.push_back({WordsOf(Property(name)), name});
  return infos;
}

const engine::Member* Padinator::Conditions::Property(std::string_view name) {
  return engine::TypeOf<Conditions>().FindMember(name);
}

bool Padinator::ConditionInfo::Holds() const {
  const engine::Member* condition = Conditions::Property(propertyName);
  // On a tablet, "Tablet" gives true != false and holds; negated, it gives true != true and
  // doesn't. The properties are static, so `Get` receives an empty instance.
  return !condition || condition->Get({}).As<bool>() != negate;
}

std::string Padinator::ConditionInfo::ToString() const {
  const ConditionAttribute words = WordsOf(Conditions::Property(propertyName));
  return (negate ? words.negative : words.positive) + ' ' + propertyName;
}

// A pad with no conditions is accepted everywhere.
bool Padinator::Pad::Accept() const { return std::ranges::all_of(conditions, &ConditionInfo::Holds); }

std::string Padinator::Pad::ToString() const {
  std::string text;
  for (const ConditionInfo& condition : conditions)
    text += (text.empty() ? "" : " && ") + condition.ToString();
  return text;
}

void Padinator::Apply() {
  float top = 0;
  float bottom = 0;
  for (const Pad& pad : pads) {
    if (!pad.Accept()) continue;
    top += pad.top;
    bottom += pad.bottom;
    // The threshold only keeps tiny pads out of the log; their amounts have already been added.
    if (std::abs(pad.top) + std::abs(pad.bottom) >= 1) {
      platform::log::Info(engine::Format("<color=blue>[{0}] Apply '{1}'</color>", Owner().Name(), pad));
    }
  }
  Place(top, bottom);
}

engine::Vec2 Padinator::OriginalPosition() {
  // Read once, before `Place` first moves the frame. Later reads would return a position that
  // already contains the pads. The margin below follows the same rule.
  if (!originalPosition) originalPosition = Owner().Get<engine::Frame>()->AnchoredPosition();
  return *originalPosition;
}

const engine::Insets& Padinator::OriginalMargin() {
  if (!originalMargin) originalMargin = Owner().Get<engine::Frame>()->Margin();
  return *originalMargin;
}

void Padinator::Place(float top, float bottom) {
  engine::Frame& frame = *Owner().Get<engine::Frame>();
  const engine::Anchor& anchor = frame.GetAnchor();
  // Without vertical stretch there is only a position to change: top 40 and bottom 10 move y by
  // -30.
  if (!anchor.Stretches(1)) {
    return frame.SetAnchoredPosition(OriginalPosition() + engine::Vec2(0, bottom - top));
  }

  engine::Insets margin = OriginalMargin();
  // A frame of the full height shrinks from both ends; any other keeps its height.
  const bool fullHeight = anchor.max.y - anchor.min.y >= 1;
  // With top 40 and bottom 10, a full-height frame gains margins of 40 and 10. Any other gains 30
  // above and loses 30 below, so the sum of its margins, and with it the height, stays the same.
  margin.top += fullHeight ? top : top - bottom;
  margin.bottom += fullHeight ? bottom : bottom - top;
  frame.SetMargin(margin);
}

void Padinator::Haha() {
  std::string names;
  for (IDataProvider* provider : InterfaceHelper::FindObjects<IDataProvider>()) {
    // The cast to a reference throws `std::bad_cast` for a provider that isn't a component.
    names += dynamic_cast<engine::Component&>(*provider).Owner().Name() + '\n';
  }
  Logger::Log<Padinator>("Ha ha {0}", names);
}
