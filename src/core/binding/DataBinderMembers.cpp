/*
 * Does the name lookup, reading and writing behind `DataBinder`. A `Wrapper` resolves one member
 * name against a type, a `WrapperChain` feeds the value of each link into the next, and a `Member`
 * pairs a wrapper with the object to write to. `BindingTarget` joins them: `Init` resolves both
 * ends, after which `Bind` reads along the chain, converts the result and writes it. Names that
 * are not found raise no error here, as reads give none and writes do nothing.
 */
#include <algorithm>
#include <array>

#include "core/binding/DataBinder.h"
#include "core/numbers/SecuredDouble.h"
#include "core/wiring/Shorthand.h"
#include "engine/assets/Reader.h"
#include "engine/format/Format.h"
#include "engine/widgets/Text.h"
#include "platform/Log.h"

namespace {

// Looks only among the methods that the same type declares itself. The member never counts against
// itself, because its parameters equal its own.
bool IsOverloaded(const engine::Member& member) {
  if (member.kind != engine::Member::Kind::Method) return false;
  return std::ranges::any_of(member.owner->ownMembers, [&](const auto& other) {
    return other->kind == member.kind && other->name == member.name && other->parameters != member.parameters;
  });
}

}  // namespace

// An overloaded method counts as not found, since a name alone cannot tell which one is meant. The
// returned type is what the next link of a chain is looked up in.
const engine::Type* DataBinder::Wrapper::Init(const engine::Type* type, std::string_view name) {
  member = name;
  info = type ? type->FindMember(name) : nullptr;
  if (info && IsOverloaded(*info)) {
    platform::log::Error(
        engine::Format("{0} / {1} / {2}", type->name, member, "Several methods have this name"));
    info = nullptr;
  }
  return info ? info->ValueType() : nullptr;
}

engine::Value DataBinder::Wrapper::GetValue(const engine::Value& object) const {
  return Reaches(object) ? info->Get(object) : engine::Value();
}

void DataBinder::Wrapper::SetValue(const engine::Value& object, const engine::Value& value) const {
  if (!Reaches(object)) return;
  // The value is dropped here, so even a false or a none makes the call.
  if (IsPlainCall()) {
    info->Call(object, {});
  } else {
    // An amount that goes straight into a text takes its short form, not every digit.
    const engine::Type* wanted = info->parameters.empty() ? info->type : info->parameters.front();
    const auto* amount = wanted == &engine::TypeOf<std::string>() ? value.Get<SecuredDouble>() : nullptr;
    info->Set(object, amount ? amount->ToString() : value);
  }
}

std::string DataBinder::Wrapper::ToString() const {
  constexpr std::array kinds{"Field", "Property", "Method"};
  return engine::Format("Member Name: {0}\n Member: {1} ({2}) ({3})", member, info ? info->name : "",
                        info && info->ValueType() ? info->ValueType()->name : "",
                        info ? kinds.at(static_cast<int>(info->kind)) : "");
}

void DataBinder::WrapperChain::Init(const engine::Type* type, std::span<const std::string> paths) {
  wrappers.clear();
  for (const std::string& name : paths) {
    Wrapper link;
    type = link.Init(type, name);
    if (!link.Info()) return;
    wrappers.push_back(link);
  }
}

// With no links, the data itself comes back, which is how an empty path binds the whole object.
engine::Value DataBinder::WrapperChain::GetValue(engine::Value data) const {
  for (const Wrapper& link : wrappers) {
    data = link.GetValue(data);
    // Stops here so that a static member further along is not read after the path has already
    // broken off.
    if (data.IsNone()) break;
  }
  return data;
}

void DataBinder::Member::Read(const engine::Node& place, const std::string& reference,
                              engine::Reader& reader) {
  if (!reference.empty()) return reader.ReadMemberReference(place, reference, target, member);

  // The callback keeps `this`, so the member must stay where it is until the reader has run it.
  reader.Later([this, place, object = reader.Context()] {
    target = object ? object->Get<engine::Text>() : nullptr;
    member = "Text";
    if (!target) place.Fail("there is no Text on this object to write to");
  });
}

const engine::Type* DataBinder::Member::TargetType() const { return target ? &target->GetType() : nullptr; }

bool DataBinder::Member::CanWrite() const {
  Wrapper probe;
  probe.Init(TargetType(), member);
  if (!probe.Info()) return false;
  // Writing the field `text` would go unnoticed by a widget that has the property `Text`.
  const std::string capitalised = shorthand::Upper(member.substr(0, 1)) + member.substr(1);
  // For `text` this finds the property `Text` and refuses the field. For `Text` it finds the very
  // member being probed, which passes.
  const engine::Member* property = TargetType()->FindMember(capitalised, engine::Member::Kind::Property);
  if (property && property != probe.Info() && property->CanWrite()) return false;
  return probe.IsPlainCall() || probe.Info()->CanWrite();
}

std::string DataBinder::Member::ToString() const {
  return engine::Format("Target: {0}\n{1})", target.Get(), wrapper);
}

// Reads and writes go to the provider's data, fetched at each call, and not to the provider that
// `target` holds.
engine::Value DataBinder::ProviderMember::Target() const {
  return DataProvider() ? DataProvider()->GetData() : engine::Value();
}

const engine::Type* DataBinder::ProviderMember::TargetType() const {
  return DataProvider() ? DataProvider()->GetDataType() : nullptr;
}

const engine::Type* DataBinder::ProviderMember::MemberType() const {
  return wrapper.Info() ? wrapper.Info()->ValueType() : nullptr;
}

// The two ends resolve against different types: the target against its own object, the path
// against the provider's data. A null `type` leaves the chain empty.
void DataBinder::BindingTarget::Init(const engine::Type* type) {
  target.Init();
  chain.Init(type, paths);
}

void DataBinder::BindingTarget::Bind(const engine::Value& data) const {
  // A none is converted too, so a `NotBool` binding writes true when its path breaks off.
  target.SetValue(converter.Convert(chain.GetValue(data)));
}
