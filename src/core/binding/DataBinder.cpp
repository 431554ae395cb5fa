/*
 * Ties the bindings of a screen to a provider: it reads them from data, finds the provider, and
 * writes values when that provider reports a change. `Init` resolves every path and target and
 * subscribes, and must run before `Bind` can write anything. Changes arrive as flags, which are
 * checked against the binder's own flag and then against each binding's filters. Enabling and a
 * change of language bind everything, except that a living `Postponement` puts the first of these
 * off through a queue shared by all binders.
 */
#include "core/binding/DataBinder.h"

#include <algorithm>
#include <utility>

#include "core/events/EventDispatcher.h"
#include "core/localisation/LocaleToken.h"
#include "core/wiring/Shorthand.h"
#include "engine/assets/Reader.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Guarded.h"

namespace {

// The number of `Postponement`s alive. They may be nested, and the queue is bound when this falls
// back to 0.
int postponements = 0;
// Handles rather than pointers, because a binder can be destroyed while it waits.
std::vector<engine::Handle<DataBinder>> postponed;

/// Reads `Path.To.Value [converter] [on filter ...]`.
void ReadBinding(DataBinder::BindingTarget& binding, const engine::Node& line) {
  // For example, `Gold.Value Int on gold` gives the path Gold, Value, the converter Int and the
  // filter gold.
  std::string_view text = line.Text();
  // Searching after the last quote keeps an " on " inside a quoted format from being taken for a
  // filter. Without a quote, `rfind` gives npos, and adding 1 wraps it to 0, the start of the
  // line.
  const std::size_t afterFormat = text.rfind('"') + 1;
  if (const std::size_t on = text.find(" on ", afterFormat); on != std::string_view::npos) {
    binding.filters = shorthand::Words(text.substr(on + 4));
    text = text.substr(0, on);
  }
  const std::size_t pathEnd = std::min(text.find(' '), text.size());
  binding.paths = shorthand::Words(text.substr(0, pathEnd), ".");
  // The bound matters when nothing follows the path: `pathEnd + 1` would then lie past the end,
  // and `substr` would throw.
  binding.converter = DataConverter::Parse(text.substr(std::min(pathEnd + 1, text.size())), line);
}

/// A binding that names no target goes to the `LocaleToken` on its object, else to the text.
void ReadTarget(DataBinder::Member& target, const engine::Node& line, engine::Reader& reader) {
  target.Read(line, line.key, reader);
  if (!line.key.empty()) return;
  reader.Later([&target, object = reader.Context()] {
    if (auto* token = object->Get<LocaleToken>()) {
      target.target = token;
      target.member = "Set";
    }
  });
}

int FlagsOf(const std::vector<std::string>& filters, const IDataProvider& provider) {
  return provider.GetFilters({filters.begin(), filters.end()});
}

}  // namespace

void DataBinder::Register(engine::Registry& types) {
  types.Class<IDataProvider>("IDataProvider");
  types.Class<DataProvider, IDataProvider>("DataProvider");
  types.Class<Member>("DataBinder.Member")
      .Field("target", &Member::target)
      .Field("member", &Member::member)
      .ReadWith([](Member& member, const engine::Node& node, engine::Reader& reader) {
        member.Read(node, node.Text(), reader);
      });
  types.Class<ProviderMember, Member>("DataBinder.ProviderMember");
  types.Class<BindingTarget>("DataBinder.BindingTarget")
      .Field("paths", &BindingTarget::paths)
      .Field("target", &BindingTarget::target)
      .Field("converter", &BindingTarget::converter)
      .Field("filters", &BindingTarget::filters);
  types.Class<DataBinder, engine::Component>("DataBinder")
      .Order(10)  // After the providers and the widgets have set themselves up.
      .Field("description", &DataBinder::description)
      .Field("bindOnEnable", &DataBinder::bindOnEnable)
      .Field("flag", &DataBinder::flag)
      .Field("provider", &DataBinder::provider)
      .Field("targets", &DataBinder::targets)
      .Method("Bind", static_cast<void (DataBinder::*)()>(&DataBinder::Bind))
      .ReadWith(Read);
}

void DataBinder::Read(DataBinder& binder, const engine::Node& node, engine::Reader& reader) {
  binder.flag = FlagAll;  // In data, each binding names its own filters.
  const std::vector<engine::Node> lines = shorthand::ReadOwnFields(binder, node, reader);
  if (lines.empty()) return;
  if (!binder.targets.empty()) node.Fail("give either targets or one line for each binding");

  // Sized once, before the loop: reading a target leaves callbacks for later that refer to it in
  // place, and a vector that grew would move it from under them.
  binder.targets.resize(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ReadBinding(binder.targets[i], lines[i]);
    ReadTarget(binder.targets[i].target, lines[i], reader);
  }
}

// A provider named in data is final, even if it lacks the members. Otherwise the search climbs
// from this object and takes the first candidate that knows the first name of each path. A binding
// to `Gold.Value` thus passes over a provider without `Gold` for one further up that has it. If
// none fits, the nearest is returned, so that `LooseEnds` can say what is missing there.
IDataProvider* DataBinder::FindProvider() const {
  if (const auto* object = dynamic_cast<engine::SceneObject*>(provider.Get()))
    return object->Get<IDataProvider>();
  if (provider) return dynamic_cast<IDataProvider*>(provider.Get());

  IDataProvider* nearest = nullptr;
  for (const engine::SceneObject* object = &Owner(); object; object = object->Parent()) {
    for (IDataProvider* candidate : object->GetAll<IDataProvider>()) {
      const auto known = [type = candidate->GetDataType()](const BindingTarget& binding) {
        // An empty path stands for the provider's whole data, which any provider can give.
        return binding.paths.empty() || (type && type->FindMember(binding.paths.front()));
      };
      if (std::all_of(targets.begin(), targets.end(), known)) return candidate;
      if (!nearest) nearest = candidate;
    }
  }
  return nearest;
}

void DataBinder::Init() {
  // Lets `Init` run again: the old provider must be left before `dataProvider` is replaced, or it
  // would go on calling this binder.
  if (dataProvider) dataProvider->OnDataChangedEvent.Unsubscribe(this);
  dataProvider = FindProvider();
  for (BindingTarget& binding : targets) {
    binding.Init(dataProvider ? dataProvider->GetDataType() : nullptr);
    // Without filters, `filterFlags` keeps its default of `FlagAll`, and the binding follows every
    // change that the binder lets through.
    if (dataProvider && !binding.filters.empty())
      binding.filterFlags = FlagsOf(binding.filters, *dataProvider);
  }
  if (dataProvider) dataProvider->OnDataChangedEvent.Subscribe(this, &DataBinder::OnDataChanged);
}

void DataBinder::OnCreate() {
  Init();
  // Once, rather than at each enabling: signs come and go by the hundred.
  EventDispatcher::Instance().AddListener(Pellum::EventType::LanguageChanged, this,
                                          &DataBinder::OnLanguageChanged);
}

void DataBinder::OnEnable() {
  if (!bindOnEnable) return;
  if (postponements > 0) return postponed.push_back(this);
  Bind();
}

void DataBinder::OnLanguageChanged() {
  // A disabled one binds when it is enabled again. One that fails leaves the others to follow the switch.
  if (IsActiveAndEnabled()) engine::Guarded([this] { Bind(); });
}

void DataBinder::OnDataChanged(IDataProvider& source, int flags, const engine::Value&) {
  // The data is asked for anew, and the value that came with the event is not used.
  Bind(flags, source.GetData());
}

void DataBinder::Bind() {
  if (dataProvider) Bind(dataProvider->GetData());
}

// With `flag` at `FlagAll` and a binding's `filterFlags` at 2, a change of 4 skips that binding
// and a change of 6 writes it. `FlagAll` writes each binding, even one whose filters match no
// flag.
void DataBinder::Bind(int flags, const engine::Value& data) {
  if ((flags & flag) == FlagNone) return;
  for (const BindingTarget& binding : targets) {
    if (flags == FlagAll || (flags & binding.filterFlags)) binding.Bind(data);
  }
}

// Resolves everything afresh and changes nothing in the binder, so it can be called before `Init`.
std::vector<std::string> DataBinder::LooseEnds() const {
  const IDataProvider* source = FindProvider();
  if (!source) return {NoProvider};

  std::vector<std::string> ends;
  const engine::Type* type = source->GetDataType();
  for (const BindingTarget& binding : targets) {
    WrapperChain chain;
    chain.Init(type, binding.paths);
    // The chain stops at the first unknown name, so its length is the index of that name: with
    // Gold found and Foo not, `found` is 1 and `paths[1]` is Foo.
    if (const std::size_t found = chain.wrappers.size(); found < binding.paths.size()) {
      ends.push_back(engine::Format("no member {0} in a path from {1}", binding.paths[found],
                                    type ? type->name : "nothing"));
    }
    for (const std::string& filter : binding.filters) {
      // Asked one at a time, since a known filter beside it would hide an unknown one.
      if (FlagsOf({filter}, *source) == FlagNone) ends.push_back("no filter " + filter);
    }
    if (!binding.target.CanWrite()) ends.push_back("cannot write " + binding.target.member);
  }
  return ends;
}

DataBinder::Postponement::Postponement() { ++postponements; }

DataBinder::Postponement::~Postponement() {
  if (--postponements > 0) return;
  // The queue is emptied before any binder runs, so a `Postponement` made during a bind fills a
  // new list and does not disturb this loop.
  for (const engine::Handle<DataBinder>& binder : std::exchange(postponed, {})) {
    if (binder) engine::Guarded([&] { binder->Bind(); });
  }
}
