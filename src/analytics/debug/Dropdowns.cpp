/*
 * Fills a dropdown with text options, here the names of an enum taken from its reflection data.
 * Each SetUp does its own part and then calls the one of its base class: the property version
 * checks the type, the enum version stores it, and the abstract one writes the options.
 */
#include "analytics/debug/Dropdowns.h"

#include <algorithm>
#include <stdexcept>

#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Dropdown.h"

void AbstractDropdown::Register(engine::Registry& types) {
  types.Class<AbstractDropdown, engine::Component>("AbstractDropdown");
  types.Class<EnumDropdown, AbstractDropdown>("EnumDropdown");
  types.Class<EnumPropertyDropdown, EnumDropdown>("EnumPropertyDropdown");
}

void AbstractDropdown::SetUp() const { Owner().Get<engine::Dropdown>()->SetOptions(Options()); }

// Keeps the order in which the enumerators were registered, so an index in the dropdown is also an
// index into them.
std::vector<std::string> EnumDropdown::NamesOf(const engine::Type& type) {
  std::vector<std::string> names;
  names.reserve(type.enumerators.size());
  for (const auto& enumerator : type.enumerators) names.push_back(enumerator.name);
  return names;
}

void EnumDropdown::SetUp(const engine::Type& type) {
  // Must be set before the base call, which asks for Options and so dereferences it. Only the
  // pointer is kept, so the type has to outlive this component.
  enumType = &type;
  AbstractDropdown::SetUp();
}

void EnumPropertyDropdown::SetUp(const engine::Value& target, const engine::Member& property) {
  if (!property.type || property.type->kind != engine::Type::Kind::Enum) {
    throw std::invalid_argument(engine::Format("{0} is not an enum field", property.name));
  }
  EnumDropdown::SetUp(*property.type);
  const auto names = Options();
  const auto chosen = std::ranges::find(names, property.Get(target).ToString());
  // The position of the name is the index to select: among Low, Medium and High, a value of Medium
  // gives 1.
  Owner().Get<engine::Dropdown>()->SetValue(static_cast<int>(chosen - names.begin()));
}
