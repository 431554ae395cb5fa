/*
 * Keeps the described types and finds them by type id, full name or short name. The types and the
 * tables are allocated once and not freed, so pointers to a Type hold until the program ends, even
 * while static objects are being destroyed. A type can be found only after Registry::Add has
 * entered it into the tables.
 */
#include "engine/reflection/Registry.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// Keyed by address, which is much quicker than by name, and sound in a program that is linked whole.
std::unordered_map<const std::type_info*, const Type*>& ById() {
  static auto* types = new std::unordered_map<const std::type_info*, const Type*>;
  return *types;
}

}  // namespace

Type& detail::NewType(const std::type_info& id) {
  // A deque does not move its elements when it grows at the end, so references handed out earlier
  // stay valid.
  static auto* types = new std::deque<Type>;
  return types->emplace_back(id);
}

Member& detail::AddMember(Type& owner, std::string_view name, Member::Kind kind, const Type* type,
                          bool isStatic) {
  // Each member has its own allocation, so the returned reference survives further additions,
  // until Add clears the list.
  Member& member = *owner.ownMembers.emplace_back(std::make_unique<Member>());
  member.name = name;
  member.kind = kind;
  member.isStatic = isStatic;
  member.owner = &owner;
  member.type = type;
  return member;
}

const Type* FindType(const std::type_info& id) {
  const auto found = ById().find(&id);
  return found == ById().end() ? nullptr : found->second;
}

std::string EnumName(const std::type_info& type, std::int64_t value) {
  if (const Type* known = FindType(type)) {
    for (const auto& enumerator : known->enumerators) {
      // Where two enumerators share a value, the one listed first gives the name.
      if (enumerator.value == value) return enumerator.name;
    }
  }
  return std::to_string(value);
}

std::optional<std::int64_t> EnumValue(const std::type_info& type, std::string_view name) {
  if (const Type* known = FindType(type)) {
    for (const auto& enumerator : known->enumerators) {
      if (enumerator.name == name) return enumerator.value;
    }
  }
  return std::nullopt;
}

Registry& Registry::Instance() {
  static auto* registry = new Registry;
  return *registry;
}

const Type* Registry::Find(std::string_view name) const {
  if (const auto found = byName.find(name); found != byName.end()) return found->second;
  return byShortName.count(name) == 1 ? byShortName.find(name)->second : nullptr;
}

void Registry::Add(Type& type, std::string_view name) {
  // A second registration keeps the name and the table entries and ignores the new name. It
  // empties the lists that the builder appends to, which would otherwise hold everything twice.
  if (std::exchange(type.registered, true)) {
    type.ownMembers.clear();
    type.enumerators.clear();
    type.attributes.clear();
    type.requirements.clear();
    return;
  }
  type.name = name;
  if (!byName.emplace(name, &type).second) throw std::logic_error("Two types are named " + type.name);
  byShortName.emplace(type.ShortName(), &type);
  ById()[&type.id] = &type;
  all.push_back(&type);
}

}  // namespace engine
