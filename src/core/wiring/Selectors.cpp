/*
 * Finds a tagged member of a container by its identifier. Tagged pairs each member with its
 * identifier, a subclass offers such pairs through Candidates, and Lookup compares them with
 * `name`. Resolve keeps the member it finds and logs a miss, while LooseEnds searches afresh and
 * returns the miss as text.
 */
#include "core/wiring/Selectors.h"

#include "engine/assets/Node.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "platform/Log.h"

namespace {

/// The name that the member's tag gives, if it has one.
const std::string* TaggedName(const engine::Member& member) {
  // The property tag is looked for first, so it decides when a member carries both.
  if (const auto* tag = member.Find<Pellum::PropertyIdentifierAttribute>()) return &tag->name;
  if (const auto* tag = member.Find<FieldIdentifierAttribute>()) return &tag->name;
  return nullptr;
}

}  // namespace

void MemberSelector::Register(engine::Registry& types) {
  types.Class<IWired>("IWired");
  types.Class<MemberSelector, IWired>("MemberSelector")
      .Field("name", &MemberSelector::name)
      .ReadWith([](MemberSelector& selector, const engine::Node& node, engine::Reader&) {
        selector.name = node.Text();
      });
}

std::vector<MemberSelector::Pair> MemberSelector::Tagged(const engine::Type& container,
                                                         engine::Member::Kind kind) {
  std::vector<Pair> pairs;
  for (const engine::Member* each : container.Members()) {
    const std::string* identifier = TaggedName(*each);
    // Null means that there is no tag. An empty name is still a tag and passes this test, to be
    // replaced by the member's own name below.
    if (!identifier || each->kind != kind || each->isStatic) continue;
    pairs.emplace_back(each, identifier->empty() ? each->name : *identifier);
  }
  return pairs;
}

std::vector<std::string> MemberSelector::IdentifiersOf(const std::vector<Pair>& pairs) {
  std::vector<std::string> identifiers;
  identifiers.reserve(pairs.size());
  for (const Pair& pair : pairs) identifiers.push_back(pair.second);
  return identifiers;
}

const engine::Member* MemberSelector::Lookup() const {
  for (const auto& [candidate, identifier] : Candidates()) {
    // When two members share an identifier, the first in the container's order wins.
    if (identifier == name) return candidate;
  }
  return nullptr;
}

std::string MemberSelector::NotFound() const {
  return engine::Format("Property {0} not found in {1}", name, ContainerName());
}

const engine::Member* MemberSelector::Resolve() const {
  // A found member is kept even if `name` changes, until Reset is called. A miss is not kept, so
  // every further call searches and logs again.
  if (!member) member = Lookup();
  if (!member) platform::log::Error(NotFound());
  return member;
}

std::vector<std::string> MemberSelector::LooseEnds() const {
  // An empty name counts as nothing chosen, not as an error. Lookup is used instead of Resolve, so
  // a member kept from an earlier name cannot hide a miss.
  if (name.empty() || Lookup()) return {};
  return {NotFound()};
}
