#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/wiring/IWired.h"
#include "engine/reflection/Value.h"

/// Makes a field selectable: `.Field("click", &Sounds::click).With(FieldIdentifierAttribute())`.
struct FieldIdentifierAttribute {
  std::string name;  ///< The member's own when empty.
};

namespace Pellum {

/// Makes a property selectable: `.Property("First",
/// &Cities::First).With(Pellum::PropertyIdentifierAttribute())`.
struct PropertyIdentifierAttribute {
  std::string name;  ///< The member's own when empty.
};

}  // namespace Pellum

/// Names one tagged member of a manager. In data it is written as that name.
class MemberSelector : public IWired {
public:
  using ReflectAs = MemberSelector;
  using Pair = std::pair<const engine::Member*, std::string>;  ///< A member and its identifier.

  static void Register(engine::Registry& types);

  /// Forgets the member that was found, so that a changed name counts.
  void Reset() { member = nullptr; }
  std::vector<std::string> LooseEnds() const override;

  std::string name;

protected:
  static std::vector<Pair> Tagged(const engine::Type& container, engine::Member::Kind kind);
  static std::vector<std::string> IdentifiersOf(const std::vector<Pair>& pairs);

  /// Logs an error and gives none when there is no such member.
  const engine::Member* Resolve() const;

private:
  virtual std::string ContainerName() const { return {}; }
  virtual std::vector<Pair> Candidates() const { return {}; }
  const engine::Member* Lookup() const;
  std::string NotFound() const;

  mutable const engine::Member* member = nullptr;
};

/// Selects an `Item` of `Container::Instance()`. It needs no registering, and may be a field of anything.
template <class Container, class Item, engine::Member::Kind MemberKind>
class SelectorOf : public MemberSelector {
public:
  SelectorOf() = default;
  explicit SelectorOf(std::string identifier) { name = std::move(identifier); }

  static std::vector<Pair> Pairs() { return Tagged(engine::TypeOf<Container>(), MemberKind); }
  static std::vector<std::string> Identifiers() { return IdentifiersOf(Pairs()); }

  /// None when the member is missing, empty or of another type.
  Item* Value() const {
    const engine::Member* found = Resolve();
    const engine::Value container(Container::Instance());
    return found && !container.IsNone() ? found->Get(container).template Get<Item>() : nullptr;
  }

private:
  std::string ContainerName() const override { return engine::TypeOf<Container>().name; }
  std::vector<Pair> Candidates() const override { return Pairs(); }
};

template <class Container, class Item>
class FieldSelector : public SelectorOf<Container, Item, engine::Member::Kind::Field> {
public:
  using FieldSelector::SelectorOf::SelectorOf;

  const engine::Member* Field() const { return this->Resolve(); }
};

namespace Pellum {

/// `using CitySelector = Pellum::PropertySelector<Cities, CityData>;`
template <class Container, class Item>
class PropertySelector : public SelectorOf<Container, Item, engine::Member::Kind::Property> {
public:
  using PropertySelector::SelectorOf::SelectorOf;

  const engine::Member* Property() const { return this->Resolve(); }
};

/// The names of the instance properties of `Container` that can hold an `Item`.
template <class Container, class Item>
struct Property {
  static std::vector<std::string> Properties() {
    std::vector<std::string> names;
    for (const engine::Member* member : engine::TypeOf<Container>().Members()) {
      if (member->kind != engine::Member::Kind::Property || member->isStatic) continue;
      if (engine::TypeOf<Item>().DerivesFrom(*member->ValueType())) names.push_back(member->name);
    }
    return names;
  }
};

}  // namespace Pellum
