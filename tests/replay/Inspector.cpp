#include "replay/Inspector.h"

#include <algorithm>
#include <compare>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"

namespace replay::inspector {
namespace {

using engine::Member;
using engine::Type;
using engine::Value;

/// A member, and the instance to use it on.
struct Place {
  Value self;
  const Member* member = nullptr;
};

/// A step along a path: an instance, or a class of which only the name has been given.
struct Stop {
  /// Where the instance lies: in a place of its own (an object, or what a reference points at), inside
  /// the step before, or in a copy of what the step before holds, so that a change to it reaches the
  /// owner only once the copy is written back.
  enum class Lies { Apart, Inside, InCopy };

  Value value;
  const Type* named = nullptr;
  Lies lies = Lies::Apart;
  Place from;  ///< For a copy, the member it came from, and its owner.
};

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

bool IsNumber(const Type& type) {
  return type.IsNumber() && type.kind != Type::Kind::Bool && type.kind != Type::Kind::Enum;
}

/// What a class stands for: its Instance, which may hand out a copy, else a component or an asset.
Stop InstanceOf(const Type& type) {
  if (const Member* instance = type.FindMember("Instance"); instance && instance->isStatic) {
    const auto lies = instance->copies ? Stop::Lies::InCopy : Stop::Lies::Apart;
    return {instance->Get({}), nullptr, lies, {{}, instance}};
  }
  for (const auto search : {engine::Search::Active, engine::Search::All}) {
    for (engine::Component* component : engine::World::Instance().FindAll<engine::Component>(search)) {
      if (component->GetType().DerivesFrom(type)) return {component};
    }
  }
  if (type.DerivesFrom(engine::TypeOf<engine::Asset>()))
    return {engine::Assets::Find(type.ShortName(), type)};
  return {};
}

Place FindMember(const Stop& stop, const std::string& name) {
  if (stop.named) return {{}, stop.named->FindMember(name)};  // The walk has made sure it is static.
  if (stop.value.IsNone()) Fail("what should have {} is none", name);
  const Member* member = stop.value.GetType()->FindMember(name);
  if (!member) Fail("{} has no {}", stop.value.GetType()->name, name);
  return {stop.value, member};
}

Value Element(const Type& container, void* element) {
  const Type& type = *container.element;
  if (type.kind == Type::Kind::Any) return *static_cast<Value*>(element);
  return type.kind == Type::Kind::Reference ? type.follow(element) : Value::Refer(type, element);
}

Stop ElementStop(const Type& container, void* element) {
  const bool pointedAt = container.element->kind == Type::Kind::Reference;
  return {Element(container, element), nullptr, pointedAt ? Stop::Lies::Apart : Stop::Lies::Inside};
}

Stop Follow(const Stop& stop, const std::string& name) {
  const Type* type = stop.value.GetType();
  void* instance = type ? stop.value.Cast(*type) : nullptr;
  if (type && type->kind == Type::Kind::List) {
    const std::size_t size = type->size(instance);
    if (name == "Count") return {static_cast<int>(size)};
    const auto index = static_cast<std::size_t>(Value(name).As<int>());
    if (index >= size) Fail("there is no element {} in a list of {}", name, size);
    return ElementStop(*type, type->at(instance, index));
  }
  if (type && type->kind == Type::Kind::Map) {
    if (std::ranges::count(type->keys(instance), name) == 0) Fail("there is no key {}", name);
    return ElementStop(*type, type->entry(instance, name));
  }
  if (const auto* object = stop.value.Get<engine::SceneObject>()) {
    for (const auto& component : object->Components()) {
      if (component->GetType().ShortName() == name) return {component};
    }
  }
  const Place place = FindMember(stop, name);
  Value value = place.member->Get(place.self);
  const bool apart = value.AsObject() || place.member->type->kind == Type::Kind::Reference;
  const auto lies = apart                  ? Stop::Lies::Apart
                    : place.member->copies ? Stop::Lies::InCopy
                                           : Stop::Lies::Inside;
  return {std::move(value), nullptr, lies, place};
}

/// A path, followed up to its last name.
class Walk {
public:
  explicit Walk(const std::string& path) {
    std::vector<std::string> names;
    std::istringstream in(path);
    for (std::string name; std::getline(in, name, '.');) names.push_back(name);
    auto next = Begin(names);
    paths.push_back(fmt::format("{}", fmt::join(names.begin(), next, ".")));
    if (next == names.end()) return;
    for (; next + 1 != names.end(); ++next) {
      StandIn(*next);
      stops.push_back(Follow(stops.back(), *next));
      paths.push_back(paths.back() + '.' + *next);
    }
    StandIn(*next);
    last = *next;
  }

  Value Read() const {
    if (!last.empty()) return Follow(stops.back(), last).value;
    return stops.back().named ? InstanceOf(*stops.back().named).value : stops.back().value;
  }
  Place End() const { return FindMember(stops.back(), last); }
  /// The copies that the end lies in, the innermost first. Throws when one of them cannot be written
  /// back, as a method's result and a read-only property's cannot.
  std::vector<const Stop*> Copies() const {
    std::vector<const Stop*> copies;
    for (auto each = stops.size(); each-- > 0 && stops[each].lies != Stop::Lies::Apart;) {
      const Stop& stop = stops[each];
      if (stop.lies != Stop::Lies::InCopy) continue;
      // The first stop may be a class's Instance, which the path does not name.
      const std::string step = each == 0 ? paths[0] + '.' + stop.from.member->name : paths[each];
      if (!stop.from.member->CanWrite()) Fail("{} gives a copy, which cannot be written back", step);
      copies.push_back(&stop);
    }
    return copies;
  }

private:
  using Names = std::vector<std::string>;

  /// Has a class stand for its instance, when the name to follow is not one of its statics. The instance
  /// takes the class's stop, so that a copy of it is written back, or refused, as any other.
  void StandIn(const std::string& name) {
    const Type* named = stops.back().named;
    if (!named) return;
    if (const Member* member = named->FindMember(name); member && member->isStatic) return;
    Stop instance = InstanceOf(*named);
    if (instance.value.IsNone())
      Fail("{} has no static {}, and there is no instance of it", named->name, name);
    stops.back() = std::move(instance);
  }

  Names::const_iterator Begin(const Names& names) {
    // A class's name may hold dots of its own; the longest that leaves a name to follow wins.
    for (auto count = std::max<std::ptrdiff_t>(std::ssize(names) - 1, !names.empty()); count > 0; --count) {
      const auto end = names.begin() + count;
      const Type* type =
          engine::Registry::Instance().Find(fmt::format("{}", fmt::join(names.begin(), end, ".")));
      if (!type) continue;
      stops.push_back({.named = type});
      return end;
    }
    engine::SceneObject* object = names.empty() ? nullptr : engine::World::Instance().FindObject(names[0]);
    if (!object) Fail("the path begins with neither a class nor an object");
    stops.push_back({object});
    return names.begin() + 1;
  }

  std::vector<Stop> stops;         ///< All are kept, since a later one may lie inside an earlier.
  std::vector<std::string> paths;  ///< Of each stop.
  std::string last;
};

Value Argument(const Type* parameter, const std::string& word) {
  const bool isObject = parameter && !parameter->IsNumber() &&
                        (parameter->kind == Type::Kind::Class || parameter->kind == Type::Kind::Reference);
  if (!isObject) return word;
  return word == "none" ? Value() : Get(word);
}

/// Sets each copy, the innermost first, back into its owner.
void WriteBack(const std::vector<const Stop*>& copies) {
  for (const Stop* copy : copies) copy->from.member->Set(copy->from.self, copy->value);
}

}  // namespace

Value Get(const std::string& path) {
  const Walk walk(path);
  Value value = walk.Read();
  // It may lie inside a temporary that the walk holds, so it leaves as a copy where it can.
  const Type* type = value.GetType();
  if (!type || value.AsObject() || !type->create || !type->assign) return value;
  Value copy = Value::Create(*type);
  type->assign(copy.Cast(*type), value.Cast(*type));
  return copy;
}

void Set(const std::string& path, const std::string& value) {
  const Walk walk(path);
  const auto [self, member] = walk.End();
  if (!member->CanWrite()) Fail("{} cannot be set", member->name);
  const std::vector<const Stop*> copies = walk.Copies();
  member->Set(self, Argument(member->type, value));
  WriteBack(copies);
}

Value Call(const std::string& path, std::span<const std::string> arguments) {
  const Walk walk(path);
  const auto [self, member] = walk.End();
  if (member->kind != Member::Kind::Method) Fail("{} is not a method", member->name);
  if (arguments.size() != member->parameters.size()) {
    Fail("{} takes {} arguments", member->name, member->parameters.size());
  }
  std::vector<Value> values;
  for (const std::string& word : arguments)
    values.push_back(Argument(member->parameters[values.size()], word));
  const std::vector<const Stop*> copies = walk.Copies();
  Value result = member->Call(self, values);
  WriteBack(copies);
  return result;
}

std::string Describe(const Value& value) {
  const Type* type = value.GetType();
  if (!type) return "none";
  if (const bool* flag = value.Get<bool>()) return *flag ? "true" : "false";
  if (const float* number = value.Get<float>()) return fmt::format("{}", *number);
  if (type->kind == Type::Kind::Integer) return fmt::format("{}", value.As<std::int64_t>());
  if (IsNumber(*type)) return fmt::format("{}", value.As<double>());
  if (type->kind != Type::Kind::List) return value.ToString();
  std::vector<std::string> elements;
  void* list = value.Cast(*type);
  for (std::size_t i = 0; i < type->size(list); ++i)
    elements.push_back(Describe(Element(*type, type->at(list, i))));
  return fmt::format("[{}]", fmt::join(elements, ", "));
}

bool Compare(const Value& value, const std::string& relation, const std::string& expected) {
  const std::string seen = Describe(value);
  // Through its text, so that a float holding a tenth equals 0.1.
  const std::partial_ordering order = !value.IsNone() && IsNumber(*value.GetType())
                                          ? std::stod(seen) <=> Value(expected).As<double>()
                                          : std::partial_ordering(seen <=> expected);
  if (relation == "==") return is_eq(order);
  if (relation == "!=") return is_neq(order);
  if (value.IsNone() || !IsNumber(*value.GetType())) Fail("saw {}, which is not a number", seen);
  if (relation == "<") return is_lt(order);
  if (relation == "<=") return is_lteq(order);
  if (relation == ">") return is_gt(order);
  if (relation == ">=") return is_gteq(order);
  Fail("{} is not one of == != < <= > >=", relation);
}

}  // namespace replay::inspector
